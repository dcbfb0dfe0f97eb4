#!/usr/bin/env bash
# The keyboard way through the real window: Alt or F10 visibly highlight the
# menu bar's first item, Escape or a second Alt (or F10) leave it, an item
# runs only when the highlighted one is chosen, typing goes on into the
# field, and the speed scroll bar shows when Tab gives it the focus.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

open_lesson
CLIENT_X=$((PB1_X - 24))
CLIENT_Y=$((PB1_Y - 230))

# menu_diff <a> <b>: differing pixels of the menu bar's left part, the strip
# just above the client area
menu_diff() { "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$CLIENT_X" $((CLIENT_Y - 16)) 120 16; }
menu_highlighted() { [ "$(menu_diff plain "$1")" -gt 20 ]; }
menu_as_in() { [ "$(menu_diff "$1" "$2")" -eq 0 ]; }
# field_diff <a> <b>: differing pixels of the first distance field
field_diff() { "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" $((CLIENT_X + 279)) $((CLIENT_Y + 48)) 50 28; }
field_changed_or_info() { info_open || { shot field_now && [ "$(field_diff field_before field_now)" -gt 0 ]; }; }
# click_at <left> <top>: a point of the client area
click_at() { xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click 1; }
info_open() { window_titled "Information zum Programm"; }
alive() { kill -0 "$PID" 2>/dev/null || fail "the program has ended"; }

shot plain
xdotool key alt
shot_until alt "Alt shows no highlighted menu item" menu_highlighted alt
echo "Alt: $(menu_diff plain alt) pixels of the menu bar change"
xdotool key Escape
shot_until escaped "Escape leaves the highlight" menu_as_in plain escaped
xdotool key F10
shot_until f10 "F10 does not highlight the first item as Alt does" menu_as_in alt f10
xdotool key F10
shot_until f10off "a second F10 leaves the highlight" menu_as_in plain f10off
xdotool key alt
shot_until alt2 "Alt shows no highlighted menu item" menu_highlighted alt2
xdotool key alt
shot_until altoff "a second Alt leaves the highlight" menu_as_in plain altoff

# Typing after Alt goes into the field: 2.5 in the first field, and "step"
# draws the first row for 2.5 wavelengths (point circle's top at (500, 20)).
click_at 304 62
xdotool key ctrl+a alt
shot_until alt3 "Alt in the field shows no highlighted menu item" menu_highlighted alt3
xdotool type "2.5"
shot_until typed "typing leaves the menu bar highlighted" menu_as_in plain typed
xdotool key Tab
click_at 733 364   # step
stepped() { [ "$("$PROBE" pixel "$WORK/stepped.png" $((PB1_X + 500)) $((PB1_Y + 20)))" = "0 0 0" ]; }
shot_until stepped "the typed 2.5 did not reach the field" stepped

# Into the menu bar and out again: Enter then goes to the field, nothing
# runs. A digit typed after it shows in the field once Enter was handled.
click_at 304 62
xdotool key alt Right Escape
shot_until left_menu "Escape leaves the highlight" menu_as_in plain left_menu
shot field_before
xdotool key Return
xdotool type 7
wait_until "neither the field nor a dialog shows the keys" field_changed_or_info
alive
info_open && fail "an item ran that was not chosen"

# "Info" (after "Ende", "Bild", "Ansicht", "Anordnung" and "Quellen …")
# highlighted and chosen opens the dialog; Enter closes it.
xdotool key alt Right Right Right Right Right Return
wait_for_dialog "Information zum Programm"
xdotool key Return
wait_until "the information dialog is still open" no_window_titled "Information zum Programm"
alive

# Tab from the second field to the speed scroll bar: it shows the focus.
click_at 304 134
wait_until "the main window does not get the keyboard back" main_window_active
shot before_tab
xdotool key Tab
scroll_diff() { "$PROBE" diff "$WORK/before_tab.png" "$WORK/$1.png" $((CLIENT_X + 582)) $((CLIENT_Y + 62)) 165 20; }
scroll_focused() { [ "$(scroll_diff after_tab)" -gt 20 ]; }
shot_until after_tab "the scroll bar shows no focus" scroll_focused
echo "Tab to the scroll bar: $(scroll_diff after_tab) pixels change"

# Alt, then Enter on the highlighted "Ende": the program ends.
xdotool key alt Return
wait_for_exit
echo "PASS: a visible keyboard path through menu bar and scroll bar"
