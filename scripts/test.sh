#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, twice: first the normal
# build (and the arithmetic on 64-bit and 32-bit ARM under qemu), then a
# clang build with address, undefined-behaviour and leak checking that also
# runs the fuzz target for a minute. The last lines are ctest's summary of
# the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test

(cd build && ctest --output-on-failure -j"$(nproc)")
bash scripts/cross_check.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DLURENTA_SANITIZE=ON -DLURENTA_FUZZ=ON -DLURENTA_BENCHMARKS=OFF \
  -DLURENTA_WERROR="$werror" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
cd build-sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/../tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j"$(nproc)"
