#!/usr/bin/env bash
# A frame of a run in the browser against the desktop's, in one run:
#   bash benchmarks/web_frame.sh [FRAMES] [--field]
# --field: the browser's frames with the wave field on the map.
# After scripts/test.sh (the normal build with its benchmarks, the browser
# edition and its driver in build-web/).
set -euo pipefail
cd "$(dirname "$0")/.."
"${LURENTA_NATIVE_BUILD:-build}"/benchmarks/bench_frame --benchmark_filter='^Frame/w=[13]/' 2>/dev/null | grep -E '^Frame.*(mean|median) '
frames=2000 field=""
for argument in "$@"; do
  case $argument in
    --field) field=--field ;;
    *) frames=$argument ;;
  esac
done
NODE_PATH=$PWD/build-web/browser-driver/node_modules node benchmarks/web_frame.js build-web/site "$frames" $field
