#!/usr/bin/env bash
# How long a run goes on after a click on "stop", at the slowest pace
# (1000 ms between frames), in a real window. Each trial starts a run,
# clicks "stop" and right after it "step" at a random moment of the pause,
# and times the screen until the panel shows the step: the run has ended
# by then. Prints each trial's milliseconds, then the median and the most.
#   bash benchmarks/stop_latency.sh <lurenta> <screen_probe> [trials]
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
source "$(dirname "$0")/../tests/e2e/lib.sh"
TRIALS=${3:-8}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
click_at() { xdotool mousemove "$(client_x "$1")" "$(client_y "$2")" click 1; }

start_window_manager
start_program
locate_panels
click_at 664 72          # the scroll bar's groove: it takes the focus
xdotool key End          # 1000 ms
sleep 0.5

results=()
for trial in $(seq 1 "$TRIALS"); do
  click_at 733 420       # lauf
  sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.2f", 2 + r / 32768 }')"
  shot before
  start=$(now_ms)
  click_at 733 452       # stop
  click_at 733 364       # step
  # The time of the first screenshot that shows the step, taken when that
  # screenshot began.
  while :; do
    seen=$(now_ms)
    shot after
    [ "$(panel_diff before after)" -gt 0 ] && break
    [ $((seen - start)) -lt 5000 ] || fail "trial $trial: the step never showed"
  done
  results+=($((seen - start)))
  echo "trial $trial: ${results[-1]} ms"
done
sorted=($(printf '%s\n' "${results[@]}" | sort -n))
echo "median ${sorted[$((TRIALS / 2))]} ms, most ${sorted[-1]} ms (screenshot interval included)"
click_at 733 508         # Ende
wait_for_exit
