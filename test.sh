#!/usr/bin/env bash
# Sets up everything that is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh test
ctest --test-dir build --output-on-failure
