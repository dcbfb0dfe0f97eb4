#!/usr/bin/env bash
# The presentation view on a 1024 x 768 projector, where no whole scale of 2
# fits, driven as with a presenter remote: F5 opens it, Page Down steps on,
# Page Up steps back, B blanks the screen and brings it back. Read from the
# screen: the picture fills the height above the key line's strip, shows
# only its own colours, and the key line covers none of it. Alt+B opens the
# window's "Bild" menu, whose entry before the colours steps back; Ctrl+Left steps back
# too, and Shift+F10 opens the panel's menu.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1024x768 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

VIEW_TITLE="Lurenta – Vollbild"
GROUND="32 32 32"
# Above the key line's strip of 28 pixels the picture is 740 high, 921 wide,
# in the middle.
STRIP=740
PX=$(((1024 - 921) / 2))

picture_of_step() { "$LURENTA" --picture "$WORK/step$1.png" --step "$1" || fail "no picture of step $1"; }
# The window's panel equals the saved picture's (which has it at 0, 222).
window_panel_is() {
    cut_png "$1" "$PB1_X" "$PB1_Y" panel_now && cut_png "$2" 0 222 panel_want &&
    [ "$("$PROBE" diff "$WORK/panel_now.png" "$WORK/panel_want.png" 0 0 650 300)" -eq 0 ]
}
cut_png() { convert "$WORK/$1.png" -crop "650x300+$2+$3" +repage "$WORK/$4.png"; }
foot_line_gone() { [ "$("$PROBE" count "$WORK/$1.png" 0 $STRIP 1024 28 $GROUND)" -eq $((1024 * 28)) ]; }
all_black() { [ "$("$PROBE" count "$WORK/$1.png" 0 0 1024 768 0 0 0)" -eq $((1024 * 768)) ]; }
program_windows() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l; }
windows_are() { [ "$(program_windows)" -eq "$1" ]; }
panel_differs_from() { [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB1_X" "$PB1_Y" 650 300)" -gt 0 ]; }
same_as() { [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" 0 0 1024 768)" -eq 0 ]; }

open_lesson
picture_of_step 2
picture_of_step 1
picture_of_step 8
[ "$(program_windows)" -eq 1 ] || fail "$(program_windows) windows at the start"

xdotool key F5
wait_for_dialog "$VIEW_TITLE"
[ "$(program_windows)" -eq 2 ] || fail "$(program_windows) windows with the view open, not 2"
shot view_open
[ "$("$PROBE" count "$WORK/view_open.png" 0 $STRIP 1024 28 $GROUND)" -lt $((1024 * 28)) ] ||
  fail "no key line in its strip"
# The line fades by itself; above the strip nothing changes meanwhile: it
# never lay over the picture.
shot_until view_faded "the key line stays" foot_line_gone view_faded
[ "$("$PROBE" diff "$WORK/view_open.png" "$WORK/view_faded.png" 0 0 1024 $STRIP)" -eq 0 ] ||
  fail "the key line covered part of the picture"

# Page Down three times, Page Up once: step 2.
for key in Next Next Next Prior; do xdotool key "$key"; done
sleep 1
shot view_step2
# The picture fills the height above the strip: the ground ends at its
# edges, the picture's white and gray reach them.
[ "$("$PROBE" pixel "$WORK/view_step2.png" $((PX - 1)) 300)" = "$GROUND" ] || fail "ground inside the picture's left edge"
[ "$("$PROBE" pixel "$WORK/view_step2.png" $PX 0)" != "$GROUND" ] || fail "the picture does not start at the top"
[ "$("$PROBE" pixel "$WORK/view_step2.png" $((PX + 920)) $((STRIP - 1)))" != "$GROUND" ] ||
  fail "the picture does not reach down to the strip"
[ "$("$PROBE" pixel "$WORK/view_step2.png" $((PX + 921)) 300)" = "$GROUND" ] || fail "the picture is wider than 921"
# Only the picture's own colours and the ground: no blur.
foreign=$("$PROBE" foreign "$WORK/view_step2.png" "$WORK/step2.png" 0 0 1024 768 $GROUND)
[ "$foreign" -eq 0 ] || fail "$foreign pixels of the view have colours the picture does not have"

# B blanks the screen, B brings the picture back.
xdotool key b
shot_until blank "B does not blank the screen" all_black blank
xdotool key b
shot_until unblanked "B does not bring the picture back" same_as unblanked view_step2

xdotool key Escape
wait_until "the window does not get the keyboard back" main_window_active
wait_until "the view's window stays after Escape" windows_are 1
shot_until window_step2 "the window's panel after Page Down x 3, Page Up is not step 2" window_panel_is window_step2 step2

# Alt+B opens "Bild"; Up goes round to its last entry, the colours, and
# once more to one step back.
xdotool key alt+b
sleep 0.5
xdotool key Up Up Return
shot_until window_step1 "Alt+B, Up, Up, Return does not step back to step 1" window_panel_is window_step1 step1
# Ctrl+Left steps back once more, to step 0: the frame eight presses of
# "step" show.
xdotool key ctrl+Left
shot_until window_step0 "Ctrl+Left does not step back to step 0" window_panel_is window_step0 step8

# Shift+F10 opens the panel's menu over the panel; Escape closes it again.
xdotool key shift+F10
shot_until panel_menu "Shift+F10 opens no menu over the panel" panel_differs_from panel_menu window_step0
xdotool key Escape
shot_until menu_closed "the panel's menu stays after Escape" window_panel_is menu_closed step8

echo "PASS: the view at 1024 x 768 fills the height, keeps its colours, takes a remote's keys and blanks"
