#!/usr/bin/env bash
# soak.sh <lurenta> <screen_probe> [seconds] [max actions]
# Runs the real program under Xvfb with the animation at 10 ms while a
# random stream of clicks and keys goes to it: map clicks, up-downs, the
# step count, "step", "lauf", "stop", typing into the distance fields
# (numbers and nonsense). Reports resident memory at the start and the end
# and once the caches are filled (after the first minute, or half-way
# through a shorter soak); from then to the end it may grow by at most
# MAX_GROWTH_KB (default 4096). At every sample at most one error box may
# be open; every minute, and at the end, the
# program must still answer ("stop", then "step" changes the panel). After
# the input stops and the boxes are closed, the program must be idle: under
# 1 % CPU over 5 s and nothing on the window changing by itself. Bounded in
# time and in count.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
SECONDS_TO_RUN=${3:-60}
MAX_ACTIONS=${4:-100000}
MAX_GROWTH_KB=${MAX_GROWTH_KB:-4096}
WARM_AFTER=$((SECONDS_TO_RUN < 120 ? SECONDS_TO_RUN / 2 : 60))

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$PID/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
at() {  # at <client x> <client y>: move the pointer there and click
  xdotool mousemove $((PB1_X - 24 + $1)) $((PB1_Y - 230 + $2)) click 1
}
# Still answering: with readable distances, "stop", then "step" must change
# the panel and open no box.
expect_answer() {  # expect_answer <when>
  close_error_boxes
  at $((696 + 37)) $((440 + 12))
  close_error_boxes
  type_into_field 1 "1,5"; xdotool key Tab
  type_into_field 2 "2,5"; xdotool key Tab
  wait_until "the run does not stop ($1)" still_and_no_box
  shot before
  at $((696 + 37)) $((352 + 12))
  shot_until after "the program does not answer any more ($1)" panel_changed before after
  [ "$(count_error_boxes)" -eq 0 ] || fail "\"step\" with readable distances opened a box ($1)"
}
# No box (a box left from the random input is closed) and no run.
still_and_no_box() { close_error_boxes; no_error_box && still_for 0.5 quiet1 quiet2; }

open_lesson

# Speed to its fastest: focus the scroll bar and press Home.
at $((568 + 16 + 80)) $((24 + 40 + 8))
xdotool key Home
shot before_run
at $((696 + 37)) $((408 + 12))   # lauf
shot_until running "the run does not start" panel_changed before_run running
RSS_START=$(rss_kb)

RANDOM=4242
texts=("1,5" "2.25" "0" "7" "abc" "" "1e999" "-3" "<b>x</b>" "%s%n" "2,999" "1.234.5")
started=$SECONDS
end=$((SECONDS + SECONDS_TO_RUN))
next_report=$((SECONDS + 60))
warm_at=$((SECONDS + WARM_AFTER))
actions=0
most_boxes=0
while [ "$SECONDS" -lt "$end" ] && [ "$actions" -lt "$MAX_ACTIONS" ]; do
  kill -0 "$PID" 2>/dev/null || fail "the program died after $actions actions"
  case $((RANDOM % 10)) in
    0 | 1) at $((24 + RANDOM % 200)) $((8 + RANDOM % 200)) ;;                 # map
    2) xdotool mousemove $((PB1_X - 24 + 263 + 61 + 8)) \
         $((PB1_Y - 230 + 24 + (RANDOM % 2) * 72 + 7 + (RANDOM % 2) * 14)) mousedown 1
       sleep 0.$((RANDOM % 7))                                               # up-downs, held
       xdotool mouseup 1 ;;
    3) at $((401 + 20)) $((24 + 16 + (RANDOM % 4) * 35 + 17)) ;;             # step count
    4) at $((696 + 37)) $((352 + 12)) ;;                                     # step
    5 | 6) at $((696 + 37)) $((408 + 12)) ;;                                 # lauf
    7) at $((696 + 37)) $((440 + 12)) ;;                                     # stop
    8) at $((263 + 16 + 20)) $((24 + (RANDOM % 2) * 72 + 14))                # type, leave
       xdotool key ctrl+a type -- "${texts[RANDOM % ${#texts[@]}]}"
       xdotool key Tab ;;
    9) at $((568 + 16 + 20 + RANDOM % 120)) $((24 + 40 + 8)) ;;              # scroll bar
  esac
  actions=$((actions + 1))
  boxes=$(count_error_boxes)
  [ "$boxes" -gt "$most_boxes" ] && most_boxes=$boxes
  [ "$boxes" -le 1 ] || fail "$boxes error boxes open at once after $actions actions"
  (( actions % 20 == 0 )) && close_error_boxes
  if [ -z "${RSS_WARM:-}" ] && [ "$SECONDS" -ge "$warm_at" ]; then
    RSS_WARM=$(rss_kb)
    echo "after $((SECONDS - started))s: $actions actions, resident memory $RSS_WARM kB (caches filled)"
  fi
  if [ "$SECONDS" -ge "$next_report" ]; then
    echo "after $((SECONDS - started))s: $actions actions, resident memory $(rss_kb) kB"
    expect_answer "after $((SECONDS - started))s"
    at $((696 + 37)) $((408 + 12))   # lauf again
    next_report=$((next_report + 60))
  fi
  sleep 0.0$((RANDOM % 5))
done
wait_until "error boxes stay open after the input" closed_all_boxes
kill -0 "$PID" 2>/dev/null || fail "the program died"
RSS_END=$(rss_kb)

expect_answer "at the end"

# Idle: no run, no box, nothing repeating.
[ "$(count_error_boxes)" -eq 0 ] || fail "an error box is still open at the end"
ticks_before=$(cpu_ticks); shot idle1
sleep 5
ticks=$(( $(cpu_ticks) - ticks_before )); shot idle2
hz=$(getconf CLK_TCK)
echo "CPU when idle: $ticks ticks of $((5 * hz)) in 5 s"
[ $((ticks * 100)) -lt $((5 * hz)) ] || fail "not idle after the input stopped: $ticks ticks in 5 s"
[ "$("$PROBE" diff "$WORK/idle1.png" "$WORK/idle2.png" $((PB1_X - 24)) $((PB1_Y - 230)) 771 530)" -eq 0 ] ||
  fail "the window changes by itself after the input stopped"

echo "actions: $actions in ${SECONDS_TO_RUN}s, at most $most_boxes error box(es) open at once"
echo "resident memory: start ${RSS_START} kB, end ${RSS_END} kB, growth $((RSS_END - RSS_START)) kB"
# The first minute fills Qt's caches (glyphs of new texts, the error box,
# style pixmaps) once; growth after it is what would point at a leak.
[ -n "${RSS_WARM:-}" ] || fail "no memory sample once the caches were filled"
growth=$((RSS_END - RSS_WARM))
echo "once the caches were filled: ${RSS_WARM} kB, growth since then $growth kB (at most $MAX_GROWTH_KB)"
[ "$growth" -le "$MAX_GROWTH_KB" ] || fail "resident memory grew by $growth kB after the caches were filled"
at $((696 + 37)) $((496 + 12))   # Ende
wait_for_exit
echo "PASS: soak"
