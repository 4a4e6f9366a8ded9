#!/usr/bin/env bash
# The built program in a real X window: import a page through the menu and
# the open dialog, then take the import back with Ctrl+Z. The tag is read
# from the clipboard after pressing COPY with the mouse.
# usage: undo_after_import.sh PROGRAM_DIR
set -euo pipefail

source "$(dirname "$0")/program_on_x.sh" "$1"
printf '[Tavelin]\n0;0=255\n0;1=255\n0;2=255\n2;2=238\n' > "$work/tavelin.ini"
printf '<html><body bgcolor="#FFFFCC" text="#000080" vlink="#551A8B"></body></html>\n' > "$work/page.html"

# xdotool's name patterns match neither the Japanese title of the dialog nor
# the menu's window: their names are compared here.
visible_named() {  # TITLE -> the first visible window of that title, or nothing
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null || true)" = "$1" ]; then echo "$w"; return; fi
  done
}

"$work/tavelin" &
app_pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "the window did not appear$(kill -0 "$app_pid" 2>/dev/null || echo '; the program has ended')"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 217))

# Presses COPY (at 120,128 under the menu bar, 161 x 25) until the clipboard
# holds WANTED, for at most five seconds, the program's ticks and the
# clipboard taking their time on a busy machine; fails with WHAT otherwise.
expect_tag() {  # WANTED WHAT
  local copied=
  for _ in $(seq 10); do
    xdotool mousemove --window "$window" 200 $((menu_bar + 140)) click 1
    sleep 0.5
    copied=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$copied" = "$1" ] && return
  done
  fail "$2: the tag is '$copied', expected '$1'"
}

before="<body bgcolor='#FFFFFF' text='#000000' link='#0000EE' alink='#000000' vlink='#000000'  >"
expect_tag "$before" "at start"

# OPTION, then its first item, ファイルの色を取得, which opens Qt's own dialog.
xdotool mousemove --window "$window" 20 $((menu_bar / 2)) click 1
for _ in $(seq 50); do [ -n "$(visible_named tavelin)" ] && break; sleep 0.1; done  # the menu, named after the program
[ -n "$(visible_named tavelin)" ] || fail "the menu did not open"
xdotool key Down Return
dialog=
for _ in $(seq 100); do dialog=$(visible_named 開く); [ -n "$dialog" ] && break; sleep 0.1; done
[ -n "$dialog" ] || fail "the open dialog did not appear"
sleep 0.5  # until its file name box has the focus
xdotool type --delay 10 "$work/page.html"
xdotool key Return
for _ in $(seq 50); do [ -z "$(visible_named 開く)" ] && break; sleep 0.1; done
[ -z "$(visible_named 開く)" ] || fail "the open dialog did not close"

imported="<body bgcolor='#FFFFCC' text='#000080' link='#0000EE' alink='#000000' vlink='#551A8B'  >"
expect_tag "$imported" "after the import"
xdotool key ctrl+z
expect_tag "$before" "after Ctrl+Z"
xdotool key ctrl+y
expect_tag "$imported" "after Ctrl+Y"
echo "undo after an import in a real window: ok"
