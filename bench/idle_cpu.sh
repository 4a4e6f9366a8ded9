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
cleanup() { kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

cp "$build/tavelin" "$build/color.txt" "$build/readme.txt" "$work/"
[ -n "${3:-}" ] && cp "$3" "$work/tavelin.ini"

wait_for_window() {  # title -> milliseconds until it is shown
  local start=$1 title=$2
  for _ in $(seq 500); do
    if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
      echo $(( ($(date +%s%N) - start) / 1000000 )); return
    fi
    sleep 0.01
  done
  echo "timeout"
}

start=$(date +%s%N); "$work/tavelin" & app=$!; pids+=($app)
startup_ms=$(wait_for_window "$start" Tavelin)
start=$(date +%s%N); "$build/bench/bare_window" & bare=$!; pids+=($bare)
bare_startup_ms=$(wait_for_window "$start" Bare)
sleep 2

ticks() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
a0=$(ticks $app); b0=$(ticks $bare)
sleep "$seconds"
a1=$(ticks $app); b1=$(ticks $bare)
hz=1000000000
rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
bare_rss=$(awk '/VmRSS/ {print $2}' "/proc/$bare/status")

awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v hz="$hz" -v s="$seconds" \
    -v ms="$startup_ms" -v bms="$bare_startup_ms" -v rss="$rss" -v brss="$bare_rss" 'BEGIN {
  printf "over %d s: tavelin %.2f s CPU (%.2f %% of a core), bare window %.2f s (%.2f %%)\n",
         s, a / hz, 100 * a / hz / s, b / hz, 100 * b / hz / s
  if (b > 0) printf "ratio tavelin / bare: %.2f\n", a / b
  printf "start-up to window shown: tavelin %s ms, bare window %s ms\n", ms, bms
  if (bms > 0) printf "start-up ratio tavelin / bare: %.2f\n", ms / bms
  printf "resident memory: tavelin %d KiB, bare window %d KiB\n", rss, brss
}'
