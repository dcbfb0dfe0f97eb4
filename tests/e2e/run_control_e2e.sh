#!/usr/bin/env bash
# The real program in a real window: "lauf" animates the phasor panel,
# "stop" freezes it, "Ende" ends the program.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_window_manager
start_program
locate_panels

click_control 696 408 75 25   # lauf
sleep 0.5; shot run1
sleep 0.45; shot run2
[ "$(panel_diff run1 run2)" -gt 0 ] || fail "the panel does not change during a run"

click_control 696 440 75 25   # stop
sleep 0.6; shot still1
sleep 0.6; shot still2
[ "$(panel_diff still1 still2)" -eq 0 ] || fail "the panel still changes after stop"

click_control 696 496 75 25   # Ende
wait_for_exit
echo "PASS: run control in a real window"
