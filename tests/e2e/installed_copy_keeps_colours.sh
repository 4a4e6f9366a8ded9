#!/usr/bin/env bash
# An installed copy, started by an ordinary user in a real X window: the
# program's directory is read-only, so the colours go to the user's own
# ~/.config/tavelin/tavelin.ini. Change a colour, end the program with
# SIGTERM, start it again: the colour is back.
# usage: installed_copy_keeps_colours.sh BUILD_DIR
# It installs and starts the X server, then runs the rest as the user nobody
# when started as root, since only a user without root's rights is bound by
# the directory's permissions.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --as-user ]; then
  build=$1
  work=$(mktemp -d)
  xvfb_pid=
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  chmod a-w "$work/prefix/lib/tavelin"
  mkdir "$work/home"
  cp "$0" "$work/user_part.sh"

  source "$(dirname "$0")/x_server.sh"
  start_x_server "$work"

  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  "${as_user[@]}" env HOME="$work/home" bash "$work/user_part.sh" --as-user "$work"
  exit
fi

work=$2
program=$work/prefix/bin/tavelin
unset XDG_CONFIG_HOME QT_QPA_PLATFORM
app_pid=
trap '[ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null' EXIT

window=
start_program() {
  "$program" &
  app_pid=$!
  window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu_bar=$((HEIGHT - 217))
}

# Presses COPY (120,128, 161 x 25 pixels under the menu bar) until the
# clipboard's tag begins with the given text, for a few seconds at most, and
# prints the last tag; a slow start or a late tick only costs a retry.
tag_beginning() {
  local tag=
  for _ in $(seq 30); do
    xdotool mousemove --window "$window" 200 $((menu_bar + 140)) click 1
    sleep 0.1
    tag=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $tag == "$1"* ]] && break
  done
  printf '%s' "$tag"
}

end_with_sigterm() {
  kill -TERM "$app_pid"
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end on SIGTERM"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
}

settings=$HOME/.config/tavelin/tavelin.ini
start_program
black="<body bgcolor='#000000' "
tag=$(tag_beginning "$black")
[[ $tag == "$black"* ]] || fail "the first start is not black: '$tag'"
# A click in the red scroll bar's trough (0,64, 233 x 17) right of the thumb adds 16.
xdotool mousemove --window "$window" 200 $((menu_bar + 72)) click 1
changed="<body bgcolor='#100000' "
tag=$(tag_beginning "$changed")
[[ $tag == "$changed"* ]] || fail "the click did not change the colour: '$tag'"
end_with_sigterm

grep -qx '0;0=16' "$settings" || fail "$settings does not hold the colour"
[ ! -e "$work/prefix/lib/tavelin/tavelin.ini" ] || fail "a settings file appeared beside the program"

start_program
tag=$(tag_beginning "$changed")
[[ $tag == "$changed"* ]] || fail "the colour did not come back: '$tag'"
end_with_sigterm
echo "installed copy keeps its colours across SIGTERM: ok"
