#!/usr/bin/env bash
# The real program in a real window: "lauf" animates the phasor panel,
# "stop" freezes it, "Ende" ends the program.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

open_lesson

shot before_run
click_control 696 408 75 25   # lauf
shot_until run1 "the run does not start" panel_changed before_run run1
shot_until run2 "the panel does not change during a run" panel_changed run1 run2

click_control 696 440 75 25   # stop
# Stopped: after at most one more pass the panel stands still, and stays so.
wait_until "the panel still changes after stop" still_for 0.6 still1 still2
still_for 1 still2 still3 || fail "the panel moved again after it stood still"

click_control 696 496 75 25   # Ende
wait_for_exit
echo "PASS: run control in a real window"
