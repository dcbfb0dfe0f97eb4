#!/usr/bin/env bash
# run_fuzz.sh <fuzzer> <seed corpus> <seconds> [libFuzzer option...]: a
# bounded fuzz run of any of the fuzz targets on a scratch copy of its seeds;
# prints how many inputs were tried. An input that fails is kept in the
# folder the script was started from (crash-..., timeout-..., oom-...).
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 <fuzzer> <seed corpus> <seconds> [libFuzzer option...]" >&2
  exit 2
fi
fuzzer=$(readlink -f "$1") seeds=$(readlink -f "$2") seconds=$3
shift 3
out=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$out/" "$@" corpus 2>&1 | tee fuzz.log |
  grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|==[0-9]+== ?ERROR)|Done [0-9]+ runs" || true
grep -q "Done [0-9]* runs" fuzz.log || { tail -40 fuzz.log; exit 1; }
