# Sourced by the end-to-end scripts: start_x_server FOLDER starts an X server
# of its own on a free display (its number is written to FOLDER/display),
# exports DISPLAY and sets xvfb_pid, which the caller kills on exit. Needs the
# caller's fail function.
start_x_server() {
  exec 3> "$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$1/display")"
}
