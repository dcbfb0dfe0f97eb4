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
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  sleep 1
}

start_program() {
  "$LURENTA" >"$WORK/stdout" 2>"$WORK/stderr" &
  PID=$!
  # The name is matched without regard to case: Qt's hidden "lurenta"
  # window must not be taken for the main window.
  WIN=""
  for _ in $(seq 1 200); do
    for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Lurenta" ] && WIN=$w
    done
    [ -n "$WIN" ] && break
    sleep 0.1
  done
  [ -n "$WIN" ] || fail "no window 'Lurenta'"
  sleep 1
}

shot() {  # shot <name>: a screenshot of the whole screen
  import -window root "$WORK/$1.png"
}

# Screen position of the phasor panel, found by its gray frame. The source
# map (whose frame the wave fronts cross) and the controls sit at fixed
# offsets from it in the window's layout.
locate_panels() {
  shot locate
  read -r PB1_X PB1_Y < <("$PROBE" locate "$WORK/locate.png" 650 300) || fail "phasor panel not found"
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

# Up to 20 s: a sanitized build checks for leaks as it ends.
wait_for_exit() {
  for _ in $(seq 1 200); do
    kill -0 "$PID" 2>/dev/null || { PID=""; return 0; }
    sleep 0.1
  done
  fail "program still running"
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
close_error_boxes() {
  local box
  for box in $(error_boxes); do
    wmctrl -i -a "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key Return
  done
}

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

# wait_for_error_box: up to 10 s for an error box to open.
wait_for_error_box() {
  for _ in $(seq 1 100); do
    [ "$(count_error_boxes)" -gt 0 ] && return 0
    sleep 0.1
  done
  fail "no error box"
}

# Outer frame of a window as the window manager has framed it:
# prints "x y width height".
outer_frame() {
  local x y w h l r t b
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
    /Absolute upper-left Y/ {print "y=" $4} / Width:/ {print "w=" $2} / Height:/ {print "h=" $2}')"
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# A field's text replaced by typing: click into it, select all, type.
type_into_field() {  # type_into_field <1|2> <text>
  xdotool mousemove "$(client_x $((263 + 16 + 25)))" "$(client_y $((24 + ($1 - 1) * 72 + 24 + 14)))" click 1
  xdotool key ctrl+a type -- "$2"
}
