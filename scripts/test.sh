#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; the last lines are ctest's
# summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)"
