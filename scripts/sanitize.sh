#!/usr/bin/env bash
# Builds the whole project, tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there.
# Benchmarks are left out: nothing runs them here.
# Any sanitizer report fails the run, also one from a process whose exit code
# a test does not look at (the program an end-to-end test starts, a forked
# child): every report goes to a file, and the run fails when one exists.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh check

build=build-asan
./scripts/configure-sanitized.sh "$build"
cmake --build "$build" -j2

reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports"  # a test's child that drops to another user reports here too
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"

status=0
ctest --test-dir "$build" --output-on-failure || status=$?

if compgen -G "$reports/*" >/dev/null; then
  for report in "$reports"/*; do
    echo "=== $report"
    cat "$report"
  done
  echo "sanitize: sanitizer reports found (kept in $reports)" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "sanitize: tests failed" >&2; exit "$status"; }
echo "sanitize: no sanitizer report"
