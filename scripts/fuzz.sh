#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each for SECONDS
# (default 60). A target stops at its first finding: a crash, a broken
# property, a sanitizer report, a leak, or one input that takes longer than
# the target's time limit, so a hang or super-linear time is a finding too.
# The input that caused it is kept under build-fuzz/findings/ and the log under
# build-fuzz/logs/. Prints one line per target and then "N passed, M failed".
# A finding is reproduced with: build-fuzz/tests/fuzz/TARGET FINDING
# usage: fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

./scripts/install-deps.sh check

build=build-fuzz
./scripts/configure-sanitized.sh "$build" -fsanitize=fuzzer-no-link -DTAVELIN_FUZZ=ON
cmake --build "$build" -j2 --target tavelin_fuzz_targets

findings=$build/findings
logs=$build/logs
mkdir -p "$findings" "$logs"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The value of one "stat::NAME: value" line of a libFuzzer log, or 0.
stat() {
  sed -n "s/^stat::$1: *//p" "$2" | tail -n1 | grep . || echo 0
}

passed=0
failed=0
while IFS=$'\t' read -r -a fields; do
  program=${fields[0]}
  timeout=${fields[1]}
  seeds=("${fields[@]:2}")
  name=$(basename "$program")
  corpus=$build/corpus/$name
  log=$logs/$name.log
  mkdir -p "$corpus"
  rm -f "$findings/$name-"*

  status=0
  started=$(date +%s%N)
  "$program" -max_total_time="$seconds" -timeout="$timeout" \
    -dict=tests/fuzz/tavelin.dict -artifact_prefix="$findings/$name-" \
    -print_final_stats=1 "$corpus" "${seeds[@]}" </dev/null >"$log" 2>&1 || status=$?

  executions=$(stat number_of_executed_units "$log")
  elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 + 1 ))
  runs="$executions executions ($((executions * 1000 / elapsed_ms))/s)"
  reproducer=$(compgen -G "$findings/$name-*" | head -n1 || true)
  if [ "$status" -eq 0 ] && [ -z "$reproducer" ]; then
    passed=$((passed + 1))
    echo "$name: $runs, passed"
  else
    failed=$((failed + 1))
    reason=$(grep -m1 -E '^property broken:|ERROR: |runtime error:|ALARM: working on the last Unit' "$log" \
             | sed -E 's/^==[0-9]+==//' || true)
    echo "$name: $runs, FAILED: ${reason:-exit status $status}; reproducer ${reproducer:-none}, log $log"
  fi
done <"$build/fuzz_targets.txt"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
