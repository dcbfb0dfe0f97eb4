#!/usr/bin/env bash
# Sets up, builds and runs the test suite. Each test runs in the pass that
# serves it (ctest labels, tests/CMakeLists.txt):
#   1. the normal build: everything - unit, e2e (real windows), packaging,
#      cross (the arithmetic as a plain program);
#   2. the arithmetic on 64-bit and 32-bit ARM under qemu;
#   3. the browser edition: built with Emscripten, its arithmetic and
#      pictures against the native ones, its page in Chromium, Firefox ESR
#      and WebKitGTK;
#   4. a clang build with address, undefined-behaviour and leak checking:
#      the unit tests and a one-minute fuzz run, which reach the program's
#      own code; screens, timing and the package gain nothing from a slower
#      second run.
# With CI=true a missing tool fails the run, naming it; elsewhere what was
# left out is listed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

logs=$(mktemp -d)
# How long each pass took, printed last, also after a pass that failed.
times=()
running=""
pass_start=0
run_pass() {  # run_pass <name> <command...>
  running=$1
  pass_start=$SECONDS
  shift
  "$@"
  times+=("$(printf '  %-28s %5d s' "$running" $((SECONDS - pass_start)))")
  running=""
}
print_times() {
  local status=$?
  [ -z "$running" ] ||
    times+=("$(printf '  %-28s %5d s  failed' "$running" $((SECONDS - pass_start)))")
  echo "Time per pass:"
  printf '%s\n' "${times[@]}"
  printf '  %-28s %5d s\n' "whole run" "$SECONDS"
  rm -rf "$logs"
  exit "$status"
}
trap print_times EXIT

# run_ctest <build folder> <log name> [ctest options...]
run_ctest() {
  local dir=$1 log=$2
  shift 2
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j"$(nproc)" "$@") 2>&1 | tee "$logs/$log"
}

sanitized() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake --preset sanitize -DLURENTA_WERROR="$werror" >/dev/null
  cmake --build build-sanitize -j"$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_ctest build-sanitize sanitized -L '^(unit|fuzz)$'
}

run_pass "set-up and build" bash scripts/setup.sh --test
run_pass "normal build's tests" run_ctest build normal
run_pass "cross check (ARM)" bash scripts/cross_check.sh
run_pass "browser edition" bash scripts/web_check.sh
run_pass "sanitized build and tests" sanitized

skipped=$(grep -h '(Skipped)' "$logs"/* || true)
if [ -n "$skipped" ]; then
  echo "Not run here (missing tools; CI=true makes this a failure):"
  echo "$skipped"
else
  echo "Every part of the suite ran."
fi
