#!/usr/bin/env bash
# Idle cost of the running program next to a bare Qt window: both run side by
# side under one Xvfb, and the CPU time each spends over the same seconds is
# read from /proc (schedstat of every thread, in nanoseconds; the clock-tick
# counts of /proc/PID/stat are too coarse for a process this quiet). Also
# reports start-up time to the window shown and the resident memory. A
# settings file, if given, starts the program with it: one with
# "[View]" and "PageSample=1" measures it with the page sample open.
# usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS] [SETTINGS_FILE]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-10}
work=$(mktemp -d)
pids=()
xvfb=
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  # The program saves its settings as it ends: let it, with its X server,
  # before its folder goes.
  for pid in "${pids[@]}"; do
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

cp "$build/tavelin" "$build/color.txt" "$build/readme.txt" "$work/"
[ -n "${3:-}" ] && cp "$3" "$work/tavelin.ini"

# Start-up: from the program's start until its window is mapped, the median
# of five starts, each ended before the next.
startup_ms() {  # TITLE PROGRAM
  local times=() pid ms
  for _ in 1 2 3 4 5; do
    read -r pid ms < <("$build/bench/window_shown" "$1" "$2")
    times+=("$ms")
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}
startup=$(startup_ms Tavelin "$work/tavelin")
bare_startup=$(startup_ms Bare "$build/bench/bare_window")

read -r app _ < <("$build/bench/window_shown" Tavelin "$work/tavelin"); pids+=("$app")
read -r bare _ < <("$build/bench/window_shown" Bare "$build/bench/bare_window"); pids+=("$bare")
sleep 2

ticks() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
a0=$(ticks $app); b0=$(ticks $bare)
sleep "$seconds"
a1=$(ticks $app); b1=$(ticks $bare)
hz=1000000000
rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
bare_rss=$(awk '/VmRSS/ {print $2}' "/proc/$bare/status")

awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v hz="$hz" -v s="$seconds" \
    -v ms="$startup" -v bms="$bare_startup" -v rss="$rss" -v brss="$bare_rss" 'BEGIN {
  printf "over %d s: tavelin %.2f s CPU (%.2f %% of a core), bare window %.2f s (%.2f %%)\n",
         s, a / hz, 100 * a / hz / s, b / hz, 100 * b / hz / s
  if (b > 0) printf "ratio tavelin / bare: %.2f\n", a / b
  printf "start-up to window shown (median of 5): tavelin %s ms, bare window %s ms\n", ms, bms
  if (bms > 0) printf "start-up ratio tavelin / bare: %.2f\n", ms / bms
  printf "resident memory: tavelin %d KiB, bare window %d KiB\n", rss, brss
}'
