#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts Tavelin.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build.sh run
exec ./build/tavelin
