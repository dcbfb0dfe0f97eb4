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
  WIN=$(timeout 20 xdotool search --sync --name '^Lurenta$' | head -n1) || fail "no window 'Lurenta'"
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

wait_for_exit() {
  for _ in $(seq 1 50); do
    kill -0 "$PID" 2>/dev/null || { PID=""; return 0; }
    sleep 0.1
  done
  fail "program still running"
}
