#!/usr/bin/env bash
# A lesson's walk through the real program in a real window: the start
# picture, "step", a click into the source map, typing a distance, the
# step count, the information dialog and "Ende", each checked on screen.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

RED="255 0 0"
BLACK="0 0 0"
WHITE="255 255 255"

# panel_pixel <shot> <x> <y>: colour of a phasor panel pixel
panel_pixel() { "$PROBE" pixel "$WORK/$1.png" $((PB1_X + $2)) $((PB1_Y + $3)); }
map_pixel() { "$PROBE" pixel "$WORK/$1.png" $((PB2_X + $2)) $((PB2_Y + $3)); }
expect() {  # expect <what> <actual> <wanted>
  [ "$2" = "$3" ] || fail "$1: got '$2', want '$3'"
}
# Some pixel of the panel rectangle has the colour.
expect_some() {  # expect_some <what> <shot> <x> <y> <w> <h> <r g b>
  local n
  n=$("$PROBE" count "$WORK/$2.png" $((PB1_X + $3)) $((PB1_Y + $4)) "$5" "$6" "${@:7}")
  [ "$n" -gt 0 ] || fail "$1"
}

start_window_manager
start_program
locate_panels

# Start picture: the red source hand points up from (50, 21) to (50, 50);
# the red curve passes (170, 80); the point circle of the second row has its
# top at (290, 100); the map shows P's green lines.
shot start
expect "start hand" "$(panel_pixel start 50 30)" "$RED"
expect "start curve" "$(panel_pixel start 170 80)" "$RED"
expect "point circle" "$(panel_pixel start 290 100)" "$BLACK"
[ "$("$PROBE" count "$WORK/start.png" $((PB2_X + 10)) $((PB2_Y + 60)) 12 12 0 150 0)" -gt 0 ] ||
  fail "no green line from P on the map"

# "step": 45 degrees on, the hand runs from (29, 29) to the centre.
click_control 696 352 75 25
sleep 0.7; shot step1
expect "hand left its upright place" "$(panel_pixel step1 50 30)" "$WHITE"
expect_some "hand at 45 degrees" step1 39 39 3 3 255 0 0

# A click into the map at (60, 50): w2 = 1.94..., so the second row's point
# circle moves to centre x = 272 + 150, its top at (422, 100).
xdotool mousemove $((PB2_X + 60)) $((PB2_Y + 50)) click 1
sleep 0.7; shot click
expect "point circle after the click" "$(panel_pixel click 422 100)" "$BLACK"
expect "old point circle gone" "$(panel_pixel click 290 100)" "$WHITE"
[ "$("$PROBE" count "$WORK/click.png" $((PB2_X + 28)) $((PB2_Y + 46)) 6 8 0 128 0)" -gt 0 ] ||
  fail "no line from the clicked point"

# Type 2.5 into the first field and leave it; "step" then draws the first
# row for 2.5 wavelengths: point circle centred at 350 + 150, top at 20.
xdotool mousemove $((PB1_X - 24 + 263 + 16 + 25)) $((PB1_Y - 230 + 24 + 24 + 14)) click 1
xdotool key ctrl+a type "2.5"
xdotool key Tab
sleep 0.3
click_control 696 352 75 25
sleep 0.7; shot typed
expect "first row for 2.5" "$(panel_pixel typed 500 20)" "$BLACK"

# "16 Schritte": step 0 again at once, then "step" turns the hand by 22.5
# degrees: tip (38, 23).
xdotool mousemove $((PB1_X - 24 + 401 + 20)) $((PB1_Y - 230 + 24 + 16 + 3 * 35 + 17)) click 1
sleep 0.7; shot sixteen
expect "step 0 after choosing 16 steps" "$(panel_pixel sixteen 50 30)" "$RED"
click_control 696 352 75 25
sleep 0.7; shot sixteen1
expect_some "hand at 22.5 degrees" sixteen1 43 36 3 3 255 0 0

# "Info" opens the dialog; Enter closes it again.
xdotool mousemove $((PB1_X - 24 + 62)) $((PB1_Y - 230 - 11)) click 1
timeout 10 xdotool search --sync --name '^Information zum Programm$' >/dev/null || fail "no information dialog"
sleep 0.3
xdotool key Return
sleep 0.5
if xdotool search --onlyvisible --name '^Information zum Programm$' >/dev/null 2>&1; then
  fail "the information dialog is still open after Enter"
fi

click_control 696 496 75 25   # Ende
wait_for_exit
echo "PASS: walkthrough in a real window"
