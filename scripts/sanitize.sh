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

# A test's child may drop to another user (an end-to-end test runs the
# program as nobody), and the checkout may lie in a folder that user cannot
# enter (under /root, or in a mktemp -d folder). So the reports and the
# suppressions the runtime reads live in a folder of /tmp that every user
# can reach, and the reports are copied into the build folder at the end.
shared=$(mktemp -d /tmp/tavelin-sanitize.XXXXXX)
trap 'rm -rf "$shared"' EXIT
chmod 755 "$shared"
install -m 644 scripts/lsan-suppressions.txt "$shared/lsan-suppressions.txt"
mkdir "$shared/reports"
chmod 1777 "$shared/reports"
export ASAN_OPTIONS="log_path=$shared/reports/asan:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="log_path=$shared/reports/ubsan:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$shared/lsan-suppressions.txt:print_suppressions=0"

status=0
ctest --test-dir "$build" --output-on-failure || status=$?

kept="$PWD/$build/sanitizer-reports"
rm -rf "$kept"
cp -r "$shared/reports" "$kept"
if compgen -G "$kept/*" >/dev/null; then
  for report in "$kept"/*; do
    echo "=== $report"
    cat "$report"
  done
  echo "sanitize: sanitizer reports found (kept in $kept)" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "sanitize: tests failed" >&2; exit "$status"; }
echo "sanitize: no sanitizer report"
