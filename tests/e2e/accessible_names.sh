#!/usr/bin/env bash
# The built program in a real X window, seen through the desktop's
# accessibility bus as a screen reader sees it. Run it inside a session bus of
# its own, so that nothing of the user's desktop answers:
# usage: dbus-run-session -- accessible_names.sh PROGRAM_DIR
set -euo pipefail
program_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

source "$here/program_on_x.sh" "$program_dir"
printf '[Tavelin]\n0;0=255\n0;1=128\n0;2=0\n1;0=0\n1;1=0\n1;2=0\n2;2=255\n[View]\nPageSample=1\n' \
  > "$work/tavelin.ini"

# Qt otherwise asks the bus whether a screen reader is running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/tavelin" &
app_pid=$!

# Debian's python3-pyatspi belongs to the system's Python.
/usr/bin/python3 "$here/accessible_names.py"
