# Sourced by the end-to-end scripts: a copy of the built program from
# PROGRAM_DIR in a temporary folder ($work), an X server of its own ($DISPLAY),
# and a clean-up on exit that ends the program started as $app_pid.
# usage: source program_on_x.sh PROGRAM_DIR
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  # The program saves its colours when it is asked to end: wait for that
  # before its folder and its X server go away.
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$1/tavelin" "$1/color.txt" "$1/readme.txt" "$work/"

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
start_x_server "$work"
unset QT_QPA_PLATFORM
