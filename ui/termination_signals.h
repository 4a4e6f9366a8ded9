#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tavelin {

// Turns SIGTERM, SIGINT and SIGHUP into a call of onSignal from the event
// loop, so that a kill, Ctrl+C or a closed terminal ends the program the way
// its own close command does. One at a time per process; while it exists the
// signals no longer end the process by themselves.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void ReadSignal();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavelin
