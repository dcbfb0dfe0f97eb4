#!/usr/bin/env bash
# The presentation view on a 1920 x 1080 projector, used as a teacher uses
# it: F11 from the window, keys and a click into the big map, Escape back,
# also during a run. Read from the screen: the view is full screen, draws
# at scale 2 in the middle, its map and panel are the window's in exact
# 2 x 2 blocks, and what is done in it is what the window then shows.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1920x1080 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

VIEW_TITLE="Lurenta – Vollbild"
# The picture (650 x 522) at scale 2 in the middle of the screen.
PX=$(((1920 - 2 * 650) / 2))
# Centred above the key line's strip of 28 pixels.
PY=$(((1080 - 28 - 2 * 522) / 2))
GROUND="32 32 32"

program_windows() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l; }
view_open() { window_titled "$VIEW_TITLE" && VIEW=$TITLED; }
view_closed() { ! window_titled "$VIEW_TITLE"; }
# open_view: F11 in the window, until the view has the keyboard.
open_view() {
  xdotool key F11
  wait_for_dialog "$VIEW_TITLE"
  VIEW=$DIALOG
}
leave_view() {
  xdotool key Escape
  wait_until "the view stays open after Escape" view_closed
  wait_until "the window does not get the keyboard back" main_window_active
}
# The foot line gone: the ground below the picture is plain again.
foot_line_gone() { [ "$("$PROBE" pixel "$WORK/$1.png" 5 $((1080 - 5)))" = "$GROUND" ]; }

# cut <shot> <x> <y> <w> <h> <name> [<factor>]: a part of a shot, sampled
# up by the factor (nearest neighbour: each pixel an exact block).
cut() {
  convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage -sample "${7:-1}00%" "$WORK/$6.png"
}
same() { [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" 0 0 "$3" "$4")" -eq 0 ]; }
# view_is_window <view shot> <window shot>: the view's map and panel are the
# window's, each pixel a 2 x 2 block.
view_is_window() {
  cut "$1" "$PX" "$PY" 400 400 view_map && cut "$2" "$PB2_X" "$PB2_Y" 200 200 window_map 2 &&
    cut "$1" "$PX" $((PY + 444)) 1300 600 view_panel &&
    cut "$2" "$PB1_X" "$PB1_Y" 650 300 window_panel 2 &&
    same view_map window_map 400 400 && same view_panel window_panel 1300 600
}
view_panel_diff() {
  "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PX" $((PY + 444)) 1300 600
}
view_panel_changed() { [ "$(view_panel_diff "$1" "$2")" -gt 0 ]; }
# view_still_for <seconds> <first shot> <second shot>: the view's panel
# shows no change over that time.
view_still_for() { shot "$2"; sleep "$1"; shot "$3"; ! view_panel_changed "$2" "$3"; }
map_diff() { "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB2_X" "$PB2_Y" 200 200; }
map_changed() { [ "$(map_diff "$1" "$2")" -gt 0 ]; }

open_lesson
[ "$(program_windows)" -eq 1 ] || fail "$(program_windows) windows at the start"

# The focus in field 2, then F11: the view covers the screen.
click_into_field 2
open_view
[ "$(program_windows)" -eq 2 ] || fail "$(program_windows) windows with the view open, not 2"
read -r fx fy fw fh < <(outer_frame "$VIEW")
[ "$fx $fy $fw $fh" = "0 0 1920 1080" ] || fail "the view's frame is $fx $fy $fw $fh, not the screen"
# The key line in its strip below the picture: the rows between the
# picture's foot and the strip stay plain ground, the strip holds the line.
shot view_open
[ "$("$PROBE" count "$WORK/view_open.png" 0 $((PY + 1044)) 1920 $((1052 - PY - 1044)) $GROUND)" -eq $((1920 * (1052 - PY - 1044))) ] ||
  fail "the key line reaches above its strip"
[ "$("$PROBE" count "$WORK/view_open.png" 0 1052 1920 28 $GROUND)" -lt $((1920 * 28)) ] ||
  fail "no key line in its strip"

# Space: "step". The first key also takes the foot line away.
xdotool key space
shot_until view_step "the foot line stays" foot_line_gone view_step
# Scale 2: the map's gray right edge (column 199) is the block of screen
# columns PX+398 and PX+399, and white (the values' ground) begins next to it.
for x in $((PX + 398)) $((PX + 399)); do
  [ "$("$PROBE" pixel "$WORK/view_step.png" "$x" $((PY + 200)))" = "128 128 128" ] ||
    fail "no map edge at screen column $x"
done
[ "$("$PROBE" pixel "$WORK/view_step.png" $((PX + 400)) $((PY + 200)))" = "255 255 255" ] ||
  fail "the map is wider than 2 x 200"
[ "$("$PROBE" pixel "$WORK/view_step.png" $((PX - 1)) $((PY + 200)))" = "$GROUND" ] ||
  fail "the picture does not start at column $PX"

leave_view
[ "$(program_windows)" -eq 1 ] || fail "$(program_windows) windows after Escape"
shot_until window_step "the view after \"step\" is not the window's map and panel in 2 x 2 blocks" \
  view_is_window view_step window_step

# The focus is back in field 2: Up there presses its upper arrow, and P moves.
xdotool key Up
shot_until window_up "Up after leaving the view does not reach field 2" map_changed window_step window_up

# Enter: "lauf"; S: "stop".
open_view
xdotool key Return
shot view_run1
shot_until view_run2 "Enter in the view starts no run" view_panel_changed view_run1 view_run2
xdotool key s
wait_until "S in the view does not stop the run" view_still_for 0.5 view_stopped1 view_stopped2

# A click into the big map at map pixel (150, 60) chooses P there.
xdotool mousemove $((PX + 2 * 150 + 1)) $((PY + 2 * 60 + 1)) click 1
shot_until view_clicked "the click into the big map changes nothing" \
  eval '[ "$("$PROBE" diff "$WORK/view_stopped2.png" "$WORK/view_clicked.png" "$PX" "$PY" 400 400)" -gt 0 ]'
leave_view
shot_until window_clicked "the view after the click is not the window in 2 x 2 blocks" \
  view_is_window view_clicked window_clicked
# The same P as a click on the window's map at (150, 60): elsewhere first,
# then there, gives the same map.
xdotool mousemove $((PB2_X + 40)) $((PB2_Y + 150)) click 1
shot_until window_elsewhere "a click on the window's map changes nothing" \
  map_changed window_clicked window_elsewhere
xdotool mousemove $((PB2_X + 150)) $((PB2_Y + 60)) click 1
shot_until window_there "the view's click chose another P than the window's click at (150, 60)" \
  eval '[ "$(map_diff window_clicked window_there)" -eq 0 ]'

# Escape during a run: the run goes on in the window.
open_view
xdotool key Return
shot view_running
shot_until view_running2 "Enter starts no run" view_panel_changed view_running view_running2
leave_view
shot window_running1
shot_until window_running2 "the run ends when the view closes" \
  panel_changed window_running1 window_running2
click_control 696 440 75 25   # stop
wait_until "stop in the window does not end the run" still_for 0.5 window_stopped1 window_stopped2

# An error from a key shows on top of the view; the view takes the keys
# again once it is closed.
type_into_field 2 "abc"
open_view
xdotool key Up
wait_for_error_box
box=$(error_boxes | head -n1)
wait_until "the error box does not get the keyboard" window_active "$box"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
above=no
for w in $stacking; do
  [ "$((w))" = "$((VIEW))" ] && above=no
  [ "$((w))" = "$((box))" ] && above=yes
done
[ "$above" = yes ] || fail "the error box is not above the view"
xdotool key Return
wait_until "the error box stays" no_error_box
wait_for_dialog "$VIEW_TITLE"
leave_view
type_into_field 2 "1,50"

xdotool mousemove "$(client_x 733)" "$(client_y 508)" click 1   # Ende
wait_for_exit
echo "PASS: the presentation view at scale 2, its keys, its map and Escape during a run"
