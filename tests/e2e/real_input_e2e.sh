#!/usr/bin/env bash
# Real presses and releases in a real window, while error boxes open and runs
# go on: one click gives at most one error box, nothing keeps repeating
# behind or after a box, a run always ends on a whole frame and always
# hears "stop", and a megabyte paste reaches the reading whole.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

# Controls, in client coordinates.
UP1="332 52"            # upper arrow of the first up-down
SCROLL_RIGHT="739 72"   # right arrow of the speed scroll bar
STEP="733 364"; LAUF="733 420"; STOP="733 452"; ENDE="733 508"
click_at() { xdotool mousemove "$(client_x "$1")" "$(client_y "$2")" click 1; }
pointer_away() { xdotool mousemove "$(client_x 120)" "$(client_y 600)"; }
# crop_client <shot> <name> <x> <y> <w> <h>: part of a shot, client coordinates
crop_client() {
  convert "$WORK/$1.png" -crop "$5x$6+$(client_x "$3")+$(client_y "$4")" +repage "$WORK/$2.png"
}
same_picture() { [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" 0 0 "$3" "$4")" -eq 0 ]; }
# A whole frame: both wave rows and the superposition row on the panel.
panel_count() {  # panel_count <shot> <y> <h> <r g b>
  "$PROBE" count "$WORK/$1.png" "$PB1_X" $((PB1_Y + $2)) 650 "$3" "${@:4}"
}
expect_whole_frame() {  # expect_whole_frame <shot> <what>
  [ "$(panel_count "$1" 15 70 255 0 0)" -gt 40 ] || fail "$2: no red wave row"
  [ "$(panel_count "$1" 95 70 0 0 255)" -gt 40 ] || fail "$2: no blue wave row"
  [ "$(panel_count "$1" 170 125 0 128 0)" -gt 10 ] || fail "$2: no superposition row"
}
ok_on_the_box() { close_error_boxes; wait_until "$1: box still open" no_error_box; }
crop_same() {  # crop_same <shot a> <shot b> <x> <y> <w> <h>: that part of both alike
  crop_client "$1" "$1_part" "${@:3}"; crop_client "$2" "$2_part" "${@:3}"
  same_picture "$1_part" "$2_part" "$5" "$6"
}
# The scroll bar and the speed label stand still for a second, the label as
# it was before the hold.
speed_still() {
  shot scroll1; sleep 1; shot scroll2
  crop_same label_before scroll2 656 48 40 14 && crop_same scroll1 scroll2 568 24 193 73
}

open_lesson

# 1. "2.5" (a full stop) in the first field, the upper arrow held for 1.5 s:
#    one error box, no cascade, and none after OK either.
type_into_field 1 "2.5"
hold_at $UP1 1.5 &
HOLD=$!
most=$(most_error_boxes 3)
wait "$HOLD"
echo "held arrow over an unreadable text: at most $most error box(es) at once"
[ "$most" -eq 1 ] || fail "held arrow: $most error boxes at once"
ok_on_the_box "held arrow"
[ "$(most_error_boxes 1)" -eq 0 ] || fail "held arrow: another box after OK"

# 2. "abc" in the first field, the scroll bar's right arrow held: leaving the
#    field opens the box; after OK the scroll bar stands still at 200.
type_into_field 1 "abc"
pointer_away; shot label_before
hold_at $SCROLL_RIGHT 1 &
HOLD=$!
wait_for_error_box
wait "$HOLD"
[ "$(count_error_boxes)" -eq 1 ] || fail "scroll bar: more than one box"
ok_on_the_box "scroll bar"
pointer_away
wait_until "the speed or the scroll bar changes by itself after the box" speed_still

# 3. A press on "step" that leaves the field with "abc" into the box: after
#    OK "step" is drawn released, just as after a plain Shift+Tab onto it.
type_into_field 1 "1,00"
pointer_away; shot step_plain
xdotool key shift+Tab            # the field is left with a number: no box
step_shows_focus() { ! crop_same step_plain step_focused 696 352 75 25; }
shot_until step_focused "\"step\" shows no focus after Shift+Tab" step_shows_focus
type_into_field 1 "abc"
hold_at $STEP 0.5 &
HOLD=$!
wait_for_error_box
wait "$HOLD"
[ "$(count_error_boxes)" -eq 1 ] || fail "step: more than one box"
ok_on_the_box "step"
pointer_away
shot_until step_after "\"step\" stays drawn pressed after the box" crop_same step_focused step_after 696 352 75 25
type_into_field 1 "1,00"
xdotool key shift+Tab

# 4. During a run, "lauf" and "stop" in quick succession (both come in during
#    one pause and are handled in one go): the run ends on a whole frame.
for round in 1 2 3 4 5; do
  shot before_$round
  click_at $LAUF
  shot_until running_$round "round $round: the run does not start" panel_changed before_$round running_$round
  xdotool mousemove "$(client_x 733)" "$(client_y 420)" click 1 \
    mousemove "$(client_x 733)" "$(client_y 452)" click 1
  wait_until "round $round: the run did not end" still_for 0.6 after_stop_$round stopped_$round
  expect_whole_frame stopped_$round "lauf and stop, round $round"
done

# 5. 160 arrow keys at once in the first field nest their handlers deeply;
#    a run started behind them must still hear "stop".
type_into_field 1 "1,00"
xdotool key --repeat 80 --delay 0 Up Down
click_at $LAUF
shot deep1
shot_until deep2 "no run after the arrow keys" panel_changed deep1 deep2
shot_until deep3 "no run after the arrow keys" panel_changed deep2 deep3
click_at $STOP
wait_until "the run started behind the keys does not stop" still_for 0.6 deep_stopped1 deep_stopped2
expect_whole_frame deep_stopped2 "after the keys"

# 6. A megabyte pasted into the first field, a number for its first 32767
#    characters only: "step" reads all of it and shows the error box.
{ printf '1,'; head -c 32765 /dev/zero | tr '\0' '0'; head -c 1000000 /dev/zero | tr '\0' 'x'; } \
  >"$WORK/paste.txt"
xclip -selection clipboard -i "$WORK/paste.txt" &
XCLIP_PID=$!
clipboard_filled() { [ "$(xclip -selection clipboard -o 2>/dev/null | head -c 2)" = "1," ]; }
wait_until "the text is not on the clipboard" clipboard_filled
type_into_field 1 ""
pointer_away
shot before_paste
xdotool key ctrl+v
pasted() { ! crop_same before_paste pasted_field 279 48 50 28; }
shot_until pasted_field "the paste does not show in the field" pasted
click_at $STEP
wait_for_error_box
[ "$(count_error_boxes)" -eq 1 ] || fail "paste: more than one box"
ok_on_the_box "paste"
kill "$XCLIP_PID" 2>/dev/null || true
type_into_field 1 "1,00"
xdotool key shift+Tab

click_at $ENDE
wait_for_exit
echo "PASS: real input in a real window"
