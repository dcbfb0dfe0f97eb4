#!/usr/bin/env bash
# The slit arrangements in the real window on a 1024 x 768 screen: Alt+N
# opens "Anordnung", the keys choose "Gitter" and open "Spalte …", whose
# N and d are typed; then the real mouse drags P's direction along the
# intensity curve to the first principal maximum. Each time map and panel
# are what the command line draws for the same settings; a spacing out of
# range is refused with the dialog left open. "step", "lauf"
# and "stop" go on with the grating, and the full-screen view shows it.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1024x768 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

# picture <name> <argument>...: the command line's picture, want_<name>.png
# beside the screenshots.
picture() {
  local name=$1
  shift
  "$LURENTA" --picture "$WORK/want_$name.png" "$@" || fail "the command line refused $*"
}
# screen_is_picture <shot> <name>: the window's map and panel are the
# picture's (map at 0, 0, panel at 0, 222), pixel for pixel.
screen_is_picture() {
  convert "$WORK/$1.png" -crop "650x522+$PB2_X+$PB2_Y" +repage "$WORK/$1_cut.png"
  [ "$("$PROBE" diff "$WORK/$1_cut.png" "$WORK/want_$2.png" 0 0 200 200)" -eq 0 ] &&
    [ "$("$PROBE" diff "$WORK/$1_cut.png" "$WORK/want_$2.png" 0 222 650 300)" -eq 0 ]
}
# open_slits_dialog: "Spalte …", the last entry of "Anordnung", from the
# keyboard, until the dialog has the keyboard.
open_slits_dialog() {
  xdotool key alt+n
  wait_until "Alt+N opens no menu" menu_open
  xdotool key Up Return
  wait_for_dialog "Spalte"
}
# set_slits <N> <d>: typed into the dialog, the field N first, and Return.
set_slits() {
  open_slits_dialog
  xdotool key ctrl+a type "$1"
  xdotool key Tab ctrl+a type "$2"
  xdotool key Return
  wait_until "the dialog 'Spalte' stays open after Return" no_window_titled "Spalte"
}
program_windows() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l; }
menu_open() { [ "$(program_windows)" -gt 1 ]; }

open_lesson
picture grating --slits 5
picture grating_8 --slits 8 --spacing 3,5
picture grating_5 --slits 5 --spacing 2,00

# "Anordnung" by its mnemonic; "Gitter" is its third entry.
xdotool key alt+n
wait_until "Alt+N opens no menu" menu_open
xdotool key Down Down Return
shot_until grating "after \"Gitter\" the window is not the grating of --slits 5" screen_is_picture grating grating

# Other settings first, so that the ones asked for are seen to be taken.
set_slits 8 3,5
shot_until grating_8 "N = 8, d = 3,5 typed: the window is not --slits 8 --spacing 3,5" \
  screen_is_picture grating_8 grating_8
set_slits 5 2,00
shot_until grating_5 "N = 5, d = 2,00 typed: the window is not --slits 5" screen_is_picture grating_5 grating_5
echo "the dialog's N and d, typed, draw the grating as the command line does"

# A spacing out of range: the lesson's message in an error box; after its
# OK the dialog is still open, and Escape leaves the grating as it was.
open_slits_dialog
xdotool key Tab ctrl+a type 12
xdotool key Return
wait_for_error_box
wait_until "the error box stays open after its OK" closed_all_boxes
wait_until "the dialog 'Spalte' closed with the refusal" window_titled "Spalte"
wmctrl -i -a "$TITLED"
wait_for_dialog "Spalte"
xdotool key Escape
wait_until "the dialog 'Spalte' stays open after Escape" no_window_titled "Spalte"
shot_until refused "the refused spacing changed the window" screen_is_picture refused grating_5
echo "a spacing of 12 refused, the dialog kept open, Escape changes nothing"

# The curve's 329 columns start at panel x = 310, from -90° to 90°; the
# first principal maximum, d sin α = 1, is at α = 30°, nearest the column
# 219 (30.18°). Pressed at 0°, dragged past that column and back, released
# there.
PLOT_X=$((PB1_X + 310))
CURVE_Y=$((PB1_Y + 150))
column_degrees() { awk -v x="$1" 'BEGIN { printf "%.2f\n", -90 + 180 * x / 328 }'; }
MAXIMUM_COLUMN=219
ALPHA=$(column_degrees $MAXIMUM_COLUMN)
[ "$ALPHA" = "30.18" ] || fail "column $MAXIMUM_COLUMN is at $ALPHA°, not 30.18°"
picture at_maximum --slits 5 --spacing 2 --angle "$ALPHA"
picture at_maximum_step1 --slits 5 --spacing 2 --angle "$ALPHA" --step 1
xdotool mousemove $((PLOT_X + 164)) "$CURVE_Y" mousedown 1
for column in 180 200 210 230 225 $MAXIMUM_COLUMN; do
  xdotool mousemove $((PLOT_X + column)) $((CURVE_Y - 40))
done
xdotool mouseup 1
xdotool mousemove $((PB1_X + 700)) $((PB1_Y + 310))
shot_until at_maximum "dragged to column $MAXIMUM_COLUMN: the window is not --angle $ALPHA" \
  screen_is_picture at_maximum at_maximum
echo "the drag ends at α = $ALPHA°, the grating's first principal maximum, as the command line draws it"

# "step" draws step 1 there.
xdotool mousemove "$(client_x 733)" "$(client_y 364)" click 1
shot_until step1 "after \"step\" the window is not --step 1" screen_is_picture step1 at_maximum_step1
# "lauf" turns the phasors on; "stop" holds them.
xdotool mousemove "$(client_x 733)" "$(client_y 420)" click 1
shot_until running "\"lauf\" does not change the panel" panel_changed step1 running
xdotool mousemove "$(client_x 733)" "$(client_y 452)" click 1
wait_until "the panel moves on after \"stop\"" still_for 1 stopped stopped_later
echo "step, lauf and stop go on with the grating"

# The full-screen view shows the grating. At 1024 x 768 the picture is
# shown larger than composed: screen pixel d (from the picture's edge)
# shows picture pixel floor(d * 650 / 921) across, floor(d * 522 / 740)
# down. The command line's picture of what the window shows is sampled up
# the same way; ImageMagick samples at an offset into each screen pixel,
# here 0.1 % of it, small enough to stay within the picture pixel the
# floor gives and large enough that a whole quotient (row 370, 261 exactly)
# is not lost to its floating-point rounding.
VIEW_TITLE="Lurenta – Vollbild"
STRIP=740
VIEW_W=921
VIEW_X=$(((1024 - VIEW_W) / 2))
# The step the run stopped at, found among the command line's pictures of
# a period's eight.
SHOWN=""
for k in $(seq 0 7); do
  picture "step$k" --slits 5 --spacing 2 --angle "$ALPHA" --step "$k"
  screen_is_picture stopped_later "step$k" && { SHOWN=step$k; break; }
done
[ -n "$SHOWN" ] || fail "the stopped window shows none of the grating's eight steps"
echo "the run stopped at $SHOWN"
convert "$WORK/want_$SHOWN.png" -define sample:offset=0.1 -sample "${VIEW_W}x${STRIP}!" "$WORK/shown_large.png"
# view_shows <shot>: the view's picture is the stopped step's, sampled up.
view_shows() {
  convert "$WORK/$1.png" -crop "${VIEW_W}x${STRIP}+$VIEW_X+0" +repage "$WORK/$1_picture.png"
  [ "$("$PROBE" diff "$WORK/$1_picture.png" "$WORK/shown_large.png" 0 0 "$VIEW_W" "$STRIP")" -eq 0 ]
}
xdotool key F5
wait_for_dialog "$VIEW_TITLE"
shot_until view "the view does not show the grating" view_shows view
echo "PASS: Alt+N chooses the grating, the dialog takes N and d, the drag its maximum, and the view shows it"
