#!/usr/bin/env bash
# Window places as the window manager frames them: the restored main window's
# outer frame at (203, 199), 690 x 375 the first time, then where the user
# left it and always on the screen; the information dialog centred by its
# outer frame the first time, then where the user left it.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1600x1000 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
SCREEN_W=1600; SCREEN_H=1000

maximized_state() { xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED; }
frame_size_is() { read -r _ _ w h < <(outer_frame "$1") && [ "$w x $h" = "$2" ]; }
# The window manager and the program have done placing the window: not
# maximized, and the frame the same over 0.3 s.
settled() {
  local a b
  ! maximized_state "$1" || return 1
  a=$(outer_frame "$1"); sleep 0.3; b=$(outer_frame "$1")
  [ "$a" = "$b" ]
}
maximized() {
  wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
  wait_until "not maximized" frame_size_is "$WIN" "$SCREEN_W x $SCREEN_H"
}
restored() {
  wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
  wait_until "not restored" settled "$WIN"
}
frame_is() { [ "$(outer_frame "$1")" = "$2" ]; }
# The whole outer frame lies on the screen.
on_the_screen() {
  local x y w h
  read -r x y w h < <(outer_frame "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $SCREEN_W ] && [ $((y + h)) -le $SCREEN_H ]
}
expect_frame() {  # expect_frame <what> <window> <x y w h>
  poll frame_is "$2" "$3" ||
    fail "$1: outer frame $(outer_frame "$2"), want $3 (wmctrl: $(wmctrl -lG | grep -i lurenta | tr '\n' ';'))"
  echo "$1: outer frame $3"
}
# Moves the window, as a user would, near (x, y); returns once it has moved
# and stands still. For its first second on screen the program still
# corrects a window's place for the frame the window manager draws, and a
# move in that time is undone: the move is made again, as a user would drag
# the window again.
moved_from() {  # moved_from <window> <frame before> <x> <y>
  wmctrl -i -r "$1" -e "0,$3,$4,-1,-1"
  [ "$(outer_frame "$1")" != "$2" ] && settled "$1" && [ "$(outer_frame "$1")" != "$2" ]
}
move_frame() {
  local before
  before=$(outer_frame "$1")
  wait_until "not moved to $2 $3" moved_from "$1" "$before" "$2" "$3"
}
open_information() {
  # From the keyboard: F10 stands on "Ende", Left goes round to "Sprache",
  # a second Left to "Info".
  wmctrl -i -a "$WIN"
  wait_until "the window does not take the keyboard" main_window_active
  xdotool key F10 Left Left Return
  wait_for_dialog "Information zum Programm"
  wait_until "the information dialog is not placed" settled "$DIALOG"
}
close_information() {
  wmctrl -i -a "$DIALOG"
  wait_until "the information dialog does not take the keyboard" window_active "$DIALOG"
  xdotool key Return
  wait_until "the information dialog stays open" no_window_titled "Information zum Programm"
}

start_window_manager
start_program

poll frame_size_is "$WIN" "$SCREEN_W x $SCREEN_H" || fail "not maximized at start: $(outer_frame "$WIN")"

# The first restore gives the start bounds, the second one too when the
# window was not moved; both exactly.
restored
expect_frame "first restore" "$WIN" "203 199 690 375"
maximized; restored
expect_frame "second restore" "$WIN" "203 199 690 375"

# Moved by the user, it comes back there.
move_frame "$WIN" 300 250
read -r mx my mw mh < <(outer_frame "$WIN")
maximized; restored
expect_frame "restore after a move" "$WIN" "$mx $my $mw $mh"

# Pushed partly off the screen, it comes back whole on the screen.
move_frame "$WIN" 1400 900
maximized; restored
poll on_the_screen "$WIN" || fail "restored window not within the screen: $(outer_frame "$WIN")"
echo "restore after leaving the screen: $(outer_frame "$WIN")"

# The information dialog: its outer frame centred on the screen.
maximized
locate_panels
open_information
read -r _ _ dw dh < <(outer_frame "$DIALOG")
expect_frame "information dialog" "$DIALOG" "$(((SCREEN_W - dw) / 2)) $(((SCREEN_H - dh) / 2)) $dw $dh"

# Moved, closed and opened again: where the user left it.
move_frame "$DIALOG" 100 120
read -r dx dy _ _ < <(outer_frame "$DIALOG")
close_information
open_information
expect_frame "information dialog again" "$DIALOG" "$dx $dy $dw $dh"
close_information
wait_until "the main window does not get the keyboard back" main_window_active

click_control 696 496 75 25   # Ende
wait_for_exit

# At scale 2 the screen holds 800 x 500 window pixels: the first restore
# keeps the whole window, title bar included, on the screen.
QT_SCALE_FACTOR=2 start_program
restored
poll on_the_screen "$WIN" || fail "restored window at scale 2 not within the screen: $(outer_frame "$WIN")"
echo "first restore at scale 2: $(outer_frame "$WIN")"
wmctrl -i -c "$WIN"
wait_for_exit
echo "PASS: window places in a real window"
