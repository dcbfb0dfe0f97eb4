#!/usr/bin/env bash
# A saved picture states what its panel shows: "step" at 1,50 and 1,00, then
# 1,00 and 2,00 typed into the fields and left, then Ctrl+S. The file must be
# the command line's picture for 1,50 and 1,00 after one step, caption
# included, not one captioned with the typed values.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

open_lesson

"$LURENTA" --picture "$WORK/drawn.png" --w1 1,50 --w2 1,00 --step 1 || fail "the command line refused"
type_into_field 1 "1,50"
shot before_step
xdotool mousemove "$(client_x 733)" "$(client_y 364)" click 1   # step
shot_until stepped "\"step\" changed nothing" panel_changed before_step stepped
type_into_field 1 "1,00"
type_into_field 2 "2,00"
xdotool key Tab
xdotool key ctrl+s
save_in_dialog "Bild speichern" "$WORK/saved.png"
[ "$("$PROBE" diff "$WORK/saved.png" "$WORK/drawn.png" 0 0 650 522)" -eq 0 ] ||
  fail "the saved picture is not the picture of what the panel shows (caption or drawing)"
wait_until "the main window does not get the keyboard back" main_window_active
xdotool mousemove "$(client_x 733)" "$(client_y 508)" click 1   # Ende
wait_for_exit
echo "PASS: the saved picture states the values its panel shows"
