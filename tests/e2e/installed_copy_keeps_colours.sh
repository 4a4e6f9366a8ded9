#!/usr/bin/env bash
# An installed copy, started by an ordinary user in a real X window: the
# program's directory is read-only, so the colours go to the user's own
# ~/.config/tavelin/tavelin.ini. Change a colour, end the program with
# SIGTERM, start it again: the colour is back.
# usage: installed_copy_keeps_colours.sh BUILD_DIR
# As root it installs, then runs the rest as the user nobody, since only a user
# without root's rights is bound by the directory's permissions.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --as-user ]; then
  build=$1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  chmod a-w "$work/prefix/lib/tavelin"
  mkdir "$work/home"
  cp "$0" "$work/user_part.sh"
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home"
    setpriv --reuid=65534 --regid=65534 --clear-groups \
      env HOME="$work/home" bash "$work/user_part.sh" --as-user "$work"
  else
    HOME="$work/home" bash "$work/user_part.sh" --as-user "$work"
  fi
  exit
fi

work=$2
program=$work/prefix/bin/tavelin
unset XDG_CONFIG_HOME QT_QPA_PLATFORM
scratch=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

exec 3> "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$scratch/display")"

window=
start_program() {
  "$program" &
  app_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the window did not appear"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu_bar=$((HEIGHT - 217))
}

# The tag, through COPY (120,128, 161 x 25 pixels under the menu bar) and the clipboard.
copied_tag() {
  xdotool mousemove --window "$window" 200 $((menu_bar + 140)) click 1
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null || true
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
[[ $(copied_tag) == "<body bgcolor='#000000' "* ]] || fail "the first start is not black"
# A click in the red scroll bar's trough (0,64, 233 x 17) right of the thumb adds 16.
xdotool mousemove --window "$window" 200 $((menu_bar + 72)) click 1
sleep 0.2
tag=$(copied_tag)
[[ $tag == "<body bgcolor='#100000' "* ]] || fail "the click did not change the colour: '$tag'"
end_with_sigterm

grep -qx '0;0=16' "$settings" || fail "$settings does not hold the colour"
[ ! -e "$work/prefix/lib/tavelin/tavelin.ini" ] || fail "a settings file appeared beside the program"

start_program
tag=$(copied_tag)
[[ $tag == "<body bgcolor='#100000' "* ]] || fail "the colour did not come back: '$tag'"
end_with_sigterm
echo "installed copy keeps its colours across SIGTERM: ok"
