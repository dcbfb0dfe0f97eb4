#!/usr/bin/env bash
# P moved with the keys in the real window: Tab from "Ende" reaches the
# source map after the step choice, and the map shows the focus; the arrows move P a pixel, with
# Shift ten; and the map and panel are then what a click at that pixel
# draws.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

map_diff() { "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB2_X" "$PB2_Y" 200 200; }
map_changed() { [ "$(map_diff "$1" "$2")" -gt 0 ]; }
both_equal() {  # both_equal <a> <b>: map and panel alike in two shots
  [ "$(map_diff "$1" "$2")" -eq 0 ] && [ "$(panel_diff "$1" "$2")" -eq 0 ]
}

open_lesson

# P at (100, 100) with a click, which leaves the focus on "Ende".
xdotool mousemove $((PB2_X + 100)) $((PB2_Y + 100)) click 1
xdotool mousemove $((PB1_X + 700)) $((PB1_Y + 310))
shot_until clicked_first "the click does not choose P" panel_changed locate clicked_first
shot unfocused
# lauf, stop, step, the two fields, the speed, the step choice, the map
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab
shot_until focused "the map shows no focus after eight Tabs" map_changed unfocused focused
echo "Tab to the map: $(map_diff unfocused focused) pixels of it change"

# Right three times, Down twice, Shift+Up: P at (103, 92).
xdotool key --delay 50 Right Right Right Down Down shift+Up
shot_until keyed "the arrows do not move P" map_changed focused keyed
# Tab on round to "Ende": the map without its focus frame.
xdotool key Tab
shot_until left "the map still shows the focus after Tab" map_changed keyed left

xdotool mousemove $((PB2_X + 103)) $((PB2_Y + 92)) click 1
xdotool mousemove $((PB1_X + 700)) $((PB1_Y + 310))
shot clicked
both_equal left clicked || {
  echo "map: $(map_diff left clicked), panel: $(panel_diff left clicked) pixels differ"
  fail "the keys' P differs from a click at (103, 92)"
}
echo "PASS: P moved by the keys equals a click at (103, 92)"
