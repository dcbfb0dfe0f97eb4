#!/usr/bin/env bash
# The keyboard way through the real window: Alt or F10 visibly highlight the
# menu bar's first item, Escape or a second Alt (or F10) leave it, an item
# runs only when the highlighted one is chosen, typing goes on into the
# field, and the speed scroll bar shows when Tab gives it the focus.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_window_manager
start_program
locate_panels
CLIENT_X=$((PB1_X - 24))
CLIENT_Y=$((PB1_Y - 230))

# menu_diff <a> <b>: differing pixels of the menu bar's left part, the strip
# just above the client area
menu_diff() { "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$CLIENT_X" $((CLIENT_Y - 16)) 120 16; }
press() { xdotool key "$@"; sleep 0.4; }
# click_at <left> <top>: a point of the client area
click_at() { xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click 1; sleep 0.3; }
info_open() { xdotool search --onlyvisible --name '^Information zum Programm$' >/dev/null 2>&1; }
alive() { kill -0 "$PID" 2>/dev/null || fail "the program has ended"; }

shot plain
press alt; shot alt
n=$(menu_diff plain alt)
echo "Alt: $n pixels of the menu bar change"
[ "$n" -gt 20 ] || fail "Alt shows no highlighted menu item"
press Escape; shot escaped
[ "$(menu_diff plain escaped)" -eq 0 ] || fail "Escape leaves the highlight"
press F10; shot f10
[ "$(menu_diff alt f10)" -eq 0 ] || fail "F10 does not highlight the first item as Alt does"
press F10; shot f10off
[ "$(menu_diff plain f10off)" -eq 0 ] || fail "a second F10 leaves the highlight"
press alt; press alt; shot altoff
[ "$(menu_diff plain altoff)" -eq 0 ] || fail "a second Alt leaves the highlight"

# Typing after Alt goes into the field: 2.5 in the first field, and "step"
# draws the first row for 2.5 wavelengths (point circle's top at (500, 20)).
click_at 304 62
press ctrl+a
press alt
xdotool type "2.5"; sleep 0.3
shot typed
[ "$(menu_diff plain typed)" -eq 0 ] || fail "typing leaves the menu bar highlighted"
press Tab
click_at 733 364   # step
shot stepped
[ "$("$PROBE" pixel "$WORK/stepped.png" $((PB1_X + 500)) $((PB1_Y + 20)))" = "0 0 0" ] ||
  fail "the typed 2.5 did not reach the field"

# Into the menu bar and out again: Enter then goes to the field, nothing runs.
click_at 304 62
press alt; press Right; press Escape; press Return
alive
info_open && fail "an item ran that was not chosen"

# "Info" highlighted and chosen opens the dialog; Enter closes it.
press alt; press Right; press Return
timeout 10 xdotool search --sync --onlyvisible --name '^Information zum Programm$' >/dev/null ||
  fail "choosing the highlighted Info opened no dialog"
press Return
info_open && fail "the information dialog is still open"
alive

# Tab from the second field to the speed scroll bar: it shows the focus.
click_at 304 134
shot before_tab
press Tab
shot after_tab
n=$("$PROBE" diff "$WORK/before_tab.png" "$WORK/after_tab.png" $((CLIENT_X + 582)) $((CLIENT_Y + 62)) 165 20)
echo "Tab to the scroll bar: $n pixels change"
[ "$n" -gt 20 ] || fail "the scroll bar shows no focus"

# Alt, then Enter on the highlighted "Ende": the program ends.
press alt; press Return
wait_for_exit
echo "PASS: a visible keyboard path through menu bar and scroll bar"
