#!/usr/bin/env bash
# The window and the command line's picture after the same actions: start,
# two distances typed for which P cannot be constructed, "step" pressed k
# times. The map keeps the pen width the start left it, so the first press
# draws its frame 2 px wide and the second 4 px; the picture must show the
# same after every press, through more than a period.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

W1="1,10"
W2="2,95"
PRESSES=10   # a period of 8 and two beyond

# screen_is_picture <shot> <picture>: the screen's map and panel are the
# picture's, pixel for pixel
screen_is_picture() {
  convert "$WORK/$1.png" -crop "650x522+$PB2_X+$PB2_Y" +repage "$WORK/$1_cut.png"
  [ "$("$PROBE" diff "$WORK/$1_cut.png" "$2" 0 0 200 200)" -eq 0 ] &&
    [ "$("$PROBE" diff "$WORK/$1_cut.png" "$2" 0 222 650 300)" -eq 0 ]
}

open_lesson

type_into_field 1 "$W1"
type_into_field 2 "$W2"
for k in $(seq 1 $PRESSES); do
  "$LURENTA" --picture "$WORK/picture$k.png" --w1 "$W1" --w2 "$W2" --step "$k" ||
    fail "the command line refused step $k"
  xdotool mousemove "$(client_x 733)" "$(client_y 364)" click 1   # step
  # The next press only once this one is on the screen.
  shot_until "step$k" "after $k presses of step the window differs from --picture --step $k" \
    screen_is_picture "step$k" "$WORK/picture$k.png"
done

xdotool mousemove "$(client_x 733)" "$(client_y 508)" click 1   # Ende
wait_for_exit
echo "PASS: the window and the picture agree after 1 to $PRESSES presses of step"
