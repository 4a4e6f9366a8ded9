#!/usr/bin/env bash
# Configures a clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# in FOLDER, for sanitize.sh and fuzz.sh. Clang, because its runtime writes
# undefined-behaviour reports to the log file too and brings libFuzzer; GCC's
# sends them to standard error whatever the options say.
# usage: configure-sanitized.sh FOLDER [EXTRA_COMPILE_FLAGS [CMAKE_ARGUMENT...]]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
extra_flags=${2:-}
shift $(($# < 2 ? $# : 2))
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$folder" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTAVELIN_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -fno-omit-frame-pointer $extra_flags $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" "$@" >/dev/null
