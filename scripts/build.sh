#!/usr/bin/env bash
# Installs what is missing for one kind of work, then configures and builds
# into build/.
# usage: build.sh [run|test|package]   (default: test)
#   run, package  the program alone
#   test          the program, its tests and its benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-test}
case $kind in
  run | package) switches=(-DBUILD_TESTING=OFF -DTAVELIN_BUILD_BENCHMARKS=OFF) ;;
  test) switches=(-DBUILD_TESTING=ON -DTAVELIN_BUILD_BENCHMARKS=ON) ;;
  *) echo "usage: $0 [run|test|package]" >&2; exit 2 ;;
esac
./scripts/install-deps.sh "$kind"
cmake -S . -B build -G Ninja "${switches[@]}" >/dev/null
cmake --build build
