// Starts a program and tells how long it took until its window of a given
// title was mapped, to the millisecond: the X server reports the map to the
// root window's substructure listeners, where polling with xdotool would add
// its own process starts to the figure. Prints "PID MILLISECONDS" and leaves
// the program running; prints "PID timeout" after ten seconds without it.
// usage: window_shown TITLE PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <poll.h>
#include <unistd.h>

namespace {

bool HasTitle(Display* display, Window window, const char* title)
{
    XTextProperty name{};
    if (!XGetWMName(display, window, &name) || !name.value)
        return false;
    const bool same = std::strcmp(reinterpret_cast<const char*>(name.value), title) == 0;
    XFree(name.value);
    return same;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    // Listening before the start, so that no map can come too early to be seen.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the caller reads our line alone
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1])) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
                std::printf("%d %lld\n", static_cast<int>(child), static_cast<long long>(ms.count()));
                return 0;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    std::printf("%d timeout\n", static_cast<int>(child));
    return 0;
}
