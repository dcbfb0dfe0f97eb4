# Shared steps of the end-to-end tests: a virtual screen with a window
# manager, the real program in it, screenshots and clicks.
#   source lib.sh <lurenta binary> <screen_probe binary>
set -euo pipefail
unset QT_QPA_PLATFORM
LURENTA=$1
PROBE=$2
WORK=$(mktemp -d)
PID=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$PID" ] && ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID" 2>/dev/null; echo "program exit status: $?" >&2
  fi
  [ -s "$WORK/stderr" ] && { echo "program stderr (last lines):" >&2; tail -n 20 "$WORK/stderr" >&2; }
  exit 1
}
# skip_or_fail <reason>: a test that cannot set up its screen here is
# skipped (exit status 77, shown in ctest's summary); with CI=true it fails.
skip_or_fail() {
  [ "${CI:-}" = "true" ] && fail "$1"
  echo "SKIP: $1" >&2
  exit 77
}
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# poll <command...>: runs the command every 0.1 s until it succeeds, for up
# to 20 s; fails (status 1) when it never did. Every wait of these tests
# waits for something it can see, never for a fixed time.
poll() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# wait_until <what> <command...>: poll, failing the test with <what>.
wait_until() {
  local what=$1
  shift
  poll "$@" || fail "$what (waited 20 s)"
}

window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  poll window_manager_up || { cat "$WORK/openbox.log" >&2; fail "the window manager did not start on $DISPLAY"; }
}

# window_titled <title>: one of the program's windows, shown, has that exact
# name; sets TITLED.
window_titled() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { TITLED=$w; return 0; }
  done
  return 1
}
no_window_titled() { ! window_titled "$1"; }
# The program's main window, matched by its exact name: xdotool's search
# ignores case, and Qt's hidden "lurenta" window must not be taken for it.
find_main_window() { window_titled Lurenta && WIN=$TITLED; }
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
main_window_active() { window_active "$WIN"; }

# start_program [<argument>...]: the program started with the arguments;
# returns once its main window is shown and has the keyboard.
start_program() {
  "$LURENTA" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  PID=$!
  wait_until "no window 'Lurenta'" find_main_window
  wait_until "the window 'Lurenta' does not get the keyboard" main_window_active
}

# open_lesson: what most tests start from: the window manager, the program
# with its main window active, and the panels found on the screen.
open_lesson() {
  start_window_manager
  start_program
  locate_panels
}

# active_titled <title>: the active window has that exact name; sets ACTIVE.
active_titled() {
  ACTIVE=$(xdotool getactivewindow 2>/dev/null) &&
    [ "$(xdotool getwindowname "$ACTIVE" 2>/dev/null)" = "$1" ]
}
# wait_for_dialog <title>: until a window of that name has the keyboard, so
# that keys sent next reach it; sets DIALOG.
wait_for_dialog() {
  wait_until "no active window '$1'" active_titled "$1"
  DIALOG=$ACTIVE
}

# save_in_dialog <title> <path>: the path typed into the file dialog of
# that title once it has the keyboard, and confirmed with one Return, as a
# user does; then the file must be written and the dialog gone. Where not,
# the failure says what the dialog showed: the active window and the text
# of the field that had the keyboard.
save_in_dialog() {
  wait_for_dialog "$1"
  xdotool key ctrl+a type -- "$2"
  xdotool key Return
  poll saved_and_closed "$1" "$2" ||
    fail "the dialog '$1' did not save $2 (waited 20 s): $(what_dialog_shows "$1")"
}
saved_and_closed() { [ -s "$2" ] && no_window_titled "$1"; }
# what_dialog_shows <title>: the active window's name and, where it is the
# dialog, the text of its focused field, copied as a user would copy it.
what_dialog_shows() {
  local active field=""
  active=$(xdotool getactivewindow getwindowname 2>/dev/null) || active="none"
  if [ "$active" = "$1" ]; then
    printf '' | xclip -selection clipboard
    xdotool key ctrl+a ctrl+c
    poll clipboard_filled && field=$(xclip -o -selection clipboard 2>/dev/null)
  fi
  echo "active window '$active', its field reads '$field'"
}
clipboard_filled() { [ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]; }

shot() {  # shot <name>: a screenshot of the whole screen
  import -window root "$WORK/$1.png"
}
# shot_until <name> <what> <command...>: takes screenshot <name> again and
# again until the command, which reads it, succeeds; fails with <what> after
# 20 s.
shot_then() { local name=$1; shift; shot "$name" && "$@"; }
shot_until() {
  local name=$1 what=$2
  shift 2
  wait_until "$what" shot_then "$name" "$@"
}
# still_for <seconds> <first shot> <second shot>: the panel shows no change
# over that time. (The one place a test waits for a time: stillness is a
# time.)
still_for() {
  shot "$2"
  sleep "$1"
  shot "$3"
  [ "$(panel_diff "$2" "$3")" -eq 0 ]
}

# Screen position of the phasor panel, found by its gray frame. The source
# map (whose frame the wave fronts cross) and the controls sit at fixed
# offsets from it in the window's layout.
panel_found() {
  read -r PB1_X PB1_Y < <("$PROBE" locate "$WORK/locate.png" 650 300)
}
locate_panels() {
  shot_until locate "phasor panel not found" panel_found
  PB2_X=$PB1_X
  PB2_Y=$((PB1_Y - 222))
  [ "$("$PROBE" pixel "$WORK/locate.png" $((PB2_X + 199)) $((PB2_Y + 100)))" = "128 128 128" ] ||
    fail "source map frame not where the layout puts it"
}

# click_control <left> <top> <width> <height>: the centre of a control given
# in window client coordinates, through the panel's known place (24, 230).
click_control() {
  xdotool mousemove $((PB1_X - 24 + $1 + $3 / 2)) $((PB1_Y - 230 + $2 + $4 / 2)) click 1
}

panel_diff() {  # panel_diff <a> <b>: differing pixels inside the phasor panel
  "$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB1_X" "$PB1_Y" 650 300
}
panel_changed() { [ "$(panel_diff "$1" "$2")" -gt 0 ]; }
# answers_click <control>: a click on the control changes the panel within
# a second (the window takes clicks again after a modal loop has ended).
answers_click() {
  shot answer_before
  click_control "$@"
  local deadline=$((SECONDS + 2))
  until shot answer_after && panel_changed answer_before answer_after; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
  done
}

program_ended() { ! kill -0 "$PID" 2>/dev/null; }
wait_for_exit() {
  wait_until "program still running" program_ended
  PID=""
}

# Screen position of a point given in window client coordinates.
client_x() { echo $((PB1_X - 24 + $1)); }
client_y() { echo $((PB1_Y - 230 + $1)); }

# hold_at <client x> <client y> <seconds>: press the left button there, hold
# it, release it.
hold_at() {
  xdotool mousemove "$(client_x "$1")" "$(client_y "$2")" mousedown 1
  sleep "$3"
  xdotool mouseup 1
}

# Error boxes carry the application title "lurenta"; xdotool's search
# ignores case, so the main window "Lurenta" is told apart by its exact name.
error_boxes() {
  local box
  for box in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$box" 2>/dev/null)" = "lurenta" ] && echo "$box"
  done
  return 0
}
count_error_boxes() { error_boxes | wc -l; }
# OK on every open error box: each made the active window first, so that
# the Return reaches it.
close_error_boxes() {
  local box
  for box in $(error_boxes); do
    wmctrl -i -a "$box" 2>/dev/null || true
    wait_until "error box $box does not take the keyboard" box_active_or_gone "$box"
    window_active "$box" && xdotool key Return
  done
  return 0
}
box_active_or_gone() { window_active "$1" || ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# most_error_boxes <seconds>: the most error boxes open at once, sampled
# every 0.1 s for that long.
most_error_boxes() {
  local most=0 n i
  for i in $(seq 1 $(($1 * 10))); do
    n=$(count_error_boxes)
    [ "$n" -gt "$most" ] && most=$n
    sleep 0.1
  done
  echo "$most"
}

error_box_open() { [ "$(count_error_boxes)" -gt 0 ]; }
no_error_box() { [ "$(count_error_boxes)" -eq 0 ]; }
closed_all_boxes() { close_error_boxes; no_error_box; }
wait_for_error_box() { wait_until "no error box" error_box_open; }

# Outer frame of a window as the window manager has framed it:
# prints "x y width height".
outer_frame() {
  local x y w h l r t b
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
    /Absolute upper-left Y/ {print "y=" $4} / Width:/ {print "w=" $2} / Height:/ {print "h=" $2}')"
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# A click into distance field 1 or 2: the focus goes there.
click_into_field() {  # click_into_field <1|2>
  xdotool mousemove "$(client_x $((263 + 16 + 25)))" "$(client_y $((24 + ($1 - 1) * 72 + 24 + 14)))" click 1
}
# A field's text replaced by typing: click into it, select all, type.
type_into_field() {  # type_into_field <1|2> <text>
  click_into_field "$1"
  xdotool key ctrl+a type -- "$2"
}
