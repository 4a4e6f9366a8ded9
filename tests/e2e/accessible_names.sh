#!/usr/bin/env bash
# The built program in a real X window, seen through the desktop's
# accessibility bus as a screen reader sees it. Run it inside a session bus of
# its own, so that nothing of the user's desktop answers:
# usage: dbus-run-session -- accessible_names.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$program_dir/tavelin" "$program_dir/color.txt" "$program_dir/readme.txt" "$work/"
printf '[Tavelin]\n0;0=255\n0;1=128\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n2;2=255\n' > "$work/tavelin.ini"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

# Qt otherwise asks the bus whether a screen reader is running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/tavelin" &
app_pid=$!

# Debian's python3-pyatspi belongs to the system's Python.
/usr/bin/python3 "$here/accessible_names.py"
