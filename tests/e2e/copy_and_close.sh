#!/usr/bin/env bash
# The built program in a real X window: start it with a settings file beside
# it, press COPY with the mouse, read the clipboard, close the window the way a
# window manager does, and check what was saved.
# usage: copy_and_close.sh PROGRAM_DIR SEND_CLOSE_REQUEST
set -euo pipefail
program_dir=$1
send_close=$2

source "$(dirname "$0")/program_on_x.sh" "$program_dir"
printf '[Tavelin]\n; saved by hand\n0;0=255\n0;1=128\n0;2=0\n1;0=10\n1;1=5\n1;2=200\n2;2=255\n3;0=255\n4;0=128\n4;2=128\n' \
  > "$work/tavelin.ini"

"$work/tavelin" &
app_pid=$!

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear"
sleep 0.3

eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 217))
# COPY lies at 120,128 (161 x 25 pixels) from the top left corner under the
# menu bar. A loaded machine may take a while to show the window ready for
# clicks: the click is repeated, harmless to COPY, until the clipboard holds
# the tag.
expected="<body bgcolor='#FF8000' text='#0A05C8' link='#0000FF' alink='#FF0000' vlink='#800080'  >"
copied=
for _ in $(seq 25); do
  xdotool mousemove --window "$window" 200 $((menu_bar + 140)) click 1
  sleep 0.2
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "$expected" ] && break
done
[ "$copied" = "$expected" ] || fail "clipboard holds '$copied', expected '$expected'"

"$send_close" "$window"
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after the close request"
wait "$app_pid" || fail "the program ended with an error"
app_pid=

saved=$(cat "$work/tavelin.ini")
want=$(printf '[Tavelin]\n; saved by hand\n0;0=255\n0;1=128\n0;2=0\n1;0=10\n1;1=5\n1;2=200\n2;2=255\n3;0=255\n4;0=128\n4;2=128\n2;0=0\n2;1=0\n3;1=0\n3;2=0\n4;1=0\n[View]\nTagForm=body\nPageSample=0')
[ "$saved" = "$want" ] || fail "settings file holds:
$saved"
echo "copy and close in a real window: ok"
