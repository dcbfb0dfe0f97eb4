#!/usr/bin/env bash
# A lesson's walk through the real program in a real window: the start
# picture, "step", a click into the source map, typing a distance, the
# step count, the information dialog and "Ende", each checked on screen.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

RED="255 0 0"
BLACK="0 0 0"
WHITE="255 255 255"

# panel_pixel_is <shot> <x> <y> <r g b>: a phasor panel pixel has the colour
panel_pixel_is() { [ "$("$PROBE" pixel "$WORK/$1.png" $((PB1_X + $2)) $((PB1_Y + $3)))" = "$4" ]; }
# some_colour <shot> <x> <y> <w> <h> <r> <g> <b>: some pixel of that
# rectangle of the screen has the colour
some_colour() { [ "$("$PROBE" count "$WORK/$1.png" "${@:2}")" -gt 0 ]; }
# some_panel_colour: the same, the rectangle given in panel coordinates
some_panel_colour() { some_colour "$1" $((PB1_X + $2)) $((PB1_Y + $3)) "${@:4}"; }
# shows <shot> <what> <check> <arguments after the shot>...: one screenshot
# after another until the check holds for it
shows() {
  local name=$1 what=$2 check=$3
  shift 3
  shot_until "$name" "$what" "$check" "$name" "$@"
}

open_lesson

# Start picture: the red source hand points up from (50, 21) to (50, 50);
# the red curve passes (170, 80); the point circle of the second row has its
# top at (290, 100); the map shows P's green lines.
shows start "point circle" panel_pixel_is 290 100 "$BLACK"
panel_pixel_is start 50 30 "$RED" || fail "start hand"
panel_pixel_is start 170 80 "$RED" || fail "start curve"
some_colour start $((PB2_X + 10)) $((PB2_Y + 60)) 12 12 0 150 0 || fail "no green line from P on the map"

# "step": 45 degrees on, the hand runs from (29, 29) to the centre.
click_control 696 352 75 25
shows step1 "hand at 45 degrees" some_panel_colour 39 39 3 3 255 0 0
panel_pixel_is step1 50 30 "$WHITE" || fail "hand left its upright place"

# A click into the map at (60, 50): w2 = 1.94..., so the second row's point
# circle moves to centre x = 272 + 150, its top at (422, 100).
xdotool mousemove $((PB2_X + 60)) $((PB2_Y + 50)) click 1
shows click "point circle after the click" panel_pixel_is 422 100 "$BLACK"
panel_pixel_is click 290 100 "$WHITE" || fail "old point circle gone"
some_colour click $((PB2_X + 28)) $((PB2_Y + 46)) 6 8 0 128 0 || fail "no line from the clicked point"

# Type 2.5 into the first field and leave it; "step" then draws the first
# row for 2.5 wavelengths: point circle centred at 350 + 150, top at 20.
type_into_field 1 "2.5"
xdotool key Tab
click_control 696 352 75 25
shows typed "first row for 2.5" panel_pixel_is 500 20 "$BLACK"

# "16 Schritte": step 0 again at once, then "step" turns the hand by 22.5
# degrees: tip (38, 23).
xdotool mousemove $((PB1_X - 24 + 401 + 20)) $((PB1_Y - 230 + 24 + 16 + 3 * 35 + 17)) click 1
shows sixteen "step 0 after choosing 16 steps" panel_pixel_is 50 30 "$RED"
click_control 696 352 75 25
shows sixteen1 "hand at 22.5 degrees" some_panel_colour 43 36 3 3 255 0 0

# "Info" (beyond "Ende", "Bild", "Ansicht", "Anordnung" and "Quellen …")
# opens the dialog; Enter closes it again.
xdotool mousemove $((PB1_X - 24 + 299)) $((PB1_Y - 230 - 11)) click 1
wait_for_dialog "Information zum Programm"
xdotool key Return
wait_until "the information dialog is still open after Enter" no_window_titled "Information zum Programm"

click_control 696 496 75 25   # Ende
wait_for_exit
echo "PASS: walkthrough in a real window"
