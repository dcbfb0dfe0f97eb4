#!/usr/bin/env bash
# A frame of a run in the browser against the desktop's, in one run:
#   bash benchmarks/web_frame.sh
# After scripts/test.sh (the normal build with its benchmarks, the browser
# edition and its driver in build-web/).
set -euo pipefail
cd "$(dirname "$0")/.."
"${LURENTA_NATIVE_BUILD:-build}"/benchmarks/bench_frame --benchmark_filter='^Frame/w=[13]/' 2>/dev/null | grep -E '^Frame.*(mean|median) '
NODE_PATH=$PWD/build-web/browser-driver/node_modules node benchmarks/web_frame.js build-web/site "${1:-2000}"
