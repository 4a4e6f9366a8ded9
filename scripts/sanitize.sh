#!/usr/bin/env bash
# Builds the whole project, tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs the whole test suite there.
# Benchmarks are left out: nothing runs them here.
# Any sanitizer report fails the run, also one from a process whose exit code
# a test does not look at (the program an end-to-end test starts, a forked
# child): every report goes to a file, and the run fails when one exists.
# Built with clang, whose runtime writes undefined-behaviour reports to the
# log file too; GCC's sends them to standard error whatever the options say.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh check

build=build-asan
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTAVELIN_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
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
