#!/usr/bin/env bash
# Pictures of the real program in a real window: the command line's picture
# equals the screen after the same inputs; Ctrl+Shift+C puts that picture on
# the clipboard; a right click on the phasor panel opens the picture menu;
# saving during a run leaves the run going and the fields as they were;
# Ctrl+S and Ctrl+P open their dialogs.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

# picture <name> <options...>: the program's own picture from the command
# line, as $WORK/<name>.png (name it apart from the screenshots)
picture() {
  local name=$1
  shift
  "$LURENTA" --picture "$WORK/$name.png" "$@" 2>>"$WORK/picture_stderr" ||
    fail "the command line refused $*"
}
# same_as_screen <shot> <picture>: the picture's map and panel are the screen's
same_as_screen() {
  convert "$WORK/$1.png" -crop "650x522+$PB2_X+$PB2_Y" +repage "$WORK/$1_cut.png"
  [ "$("$PROBE" diff "$WORK/$1_cut.png" "$WORK/$2.png" 0 0 200 200)" -eq 0 ] &&
    [ "$("$PROBE" diff "$WORK/$1_cut.png" "$WORK/$2.png" 0 222 650 300)" -eq 0 ]
}
# The program's visible windows: the main window, menus, dialogs.
windows() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows)" -gt "$1" ]; }
windows_are() { [ "$(windows)" -eq "$1" ]; }
# A control in window client coordinates: left, top, width, height.
STEP="696 352 75 25"
LAUF="696 408 75 25"
STOP="696 440 75 25"
ENDE="696 496 75 25"
EDIT_W1="279 48 50 28"
EDIT_W2="279 120 50 28"
SIXTEEN_STEPS="409 145 40 35"
type_into() {  # type_into <field> <text>
  click_control $1
  xdotool key ctrl+a type "$2"
}

open_lesson

# The start picture, and three steps on.
shot start
picture start_picture
same_as_screen start start_picture || fail "the start picture differs from the screen"
picture step3_picture --step 3
for _ in 1 2 3; do click_control $STEP; done
shot_until step3 "the picture after three steps differs from the screen" same_as_screen step3 step3_picture

# Ctrl+Shift+C: the clipboard holds the picture, as an image.
xdotool key ctrl+shift+c
wait_until "no picture on the clipboard" \
  bash -c "xclip -selection clipboard -t image/png -o >'$WORK/clip.png' 2>/dev/null && [ -s '$WORK/clip.png' ]"
[ "$("$PROBE" diff "$WORK/clip.png" "$WORK/step3_picture.png" 0 0 650 522)" -eq 0 ] ||
  fail "the clipboard's picture differs from the command line's"

# Typed distances and 16 steps per period, then two steps.
type_into "$EDIT_W1" "1,5"
type_into "$EDIT_W2" "2,3"
picture typed_picture --w1 1,5 --w2 2,3 --steps 16 --step 2
click_control $SIXTEEN_STEPS
click_control $STEP
click_control $STEP
shot_until typed "the picture for typed distances differs from the screen" same_as_screen typed typed_picture

# A right click on the panel opens the picture menu; Escape closes it.
alone=$(windows)
xdotool mousemove $((PB1_X + 500)) $((PB1_Y + 250)) click 3
wait_until "no menu after a right click on the panel" more_windows_than "$alone"
xdotool key Escape
wait_until "the menu stays open" windows_are "$alone"

# During a run: "Bild speichern …" from the panel's menu, a path typed into
# the dialog. The run goes on afterwards, and the fields are as they were.
click_control $LAUF
shot_until running "the run does not start" panel_changed typed running
convert "$WORK/running.png" -crop "114x161+$((PB1_X - 24 + 263))+$((PB1_Y - 230 + 24))" +repage "$WORK/fields_before.png"
xdotool mousemove $((PB1_X + 500)) $((PB1_Y + 250)) click 3
wait_until "no menu during the run" more_windows_than "$alone"
xdotool key Down Down Return
save_in_dialog "Bild speichern" "$WORK/lauf.png"
wait_until "the save dialog stays open" windows_are "$alone"
shot after1
shot_until after2 "the run stopped after saving" panel_changed after1 after2
convert "$WORK/after2.png" -crop "114x161+$((PB1_X - 24 + 263))+$((PB1_Y - 230 + 24))" +repage "$WORK/fields_after.png"
[ "$("$PROBE" diff "$WORK/fields_before.png" "$WORK/fields_after.png" 0 0 114 161)" -eq 0 ] ||
  fail "saving changed the distance fields"
click_control $STOP
wait_until "the run does not stop" still_for 0.5 stopped1 stopped2
# The saved picture is a frame of that run: the picture of one of its steps.
found=""
for k in $(seq 1 16); do
  picture "run$k" --w1 1,5 --w2 2,3 --steps 16 --step "$k"
  if [ "$("$PROBE" diff "$WORK/lauf.png" "$WORK/run$k.png" 0 0 650 522)" -eq 0 ]; then
    found=$k
    break
  fi
done
[ -n "$found" ] || fail "the saved picture is no frame of the run"
echo "saved during the run: step $found"

# The window's shortcuts open their dialogs; Escape closes them.
xdotool key ctrl+s
wait_for_dialog "Bild speichern"
xdotool key Escape
wait_until "the save dialog stays open" windows_are "$alone"
xdotool key ctrl+p
wait_for_dialog "Drucken"
xdotool key Escape
wait_until "the print dialog stays open" windows_are "$alone"
# A dialog is hidden before its modal loop has ended, and until then the
# main window takes no clicks: "Ende" waits until a click on "step" shows.
wait_until "the main window takes no clicks after the dialogs" answers_click $STEP

click_control $ENDE
wait_for_exit
echo "PASS: pictures from the real window"
