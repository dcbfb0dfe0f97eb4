#!/usr/bin/env bash
# A closed window stays closed: during a run, the window is closed by the
# window manager while an up-down arrow is held, so that the close and the
# arrow's next repeat (which redraws the source map) are handled at the same
# pumping point of the run. The window must never be mapped again before the
# program ends. Each round starts the program afresh; the window's structure
# events are logged with xev.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

UP1="332 52"    # upper arrow of the first up-down, client coordinates
LAUF="733 420"

# connected_to_x <pid>: the process holds a socket, its X connection
connected_to_x() { ls -l "/proc/$1/fd" 2>/dev/null | grep -q 'socket:'; }

start_window_manager
for round in 1 2 3; do
  start_program
  locate_panels
  shot before
  xdotool mousemove "$(client_x ${LAUF% *})" "$(client_y ${LAUF#* })" click 1
  shot_until running "round $round: the run does not start" panel_changed before running
  xdotool mousemove "$(client_x ${UP1% *})" "$(client_y ${UP1#* })" mousedown 1
  sleep 0.6                               # held: the arrow repeats now
  xev -id "$WIN" -event structure >"$WORK/xev$round" 2>/dev/null &
  XEV=$!
  wait_until "xev does not listen" connected_to_x "$XEV"
  # Held still, the program cannot answer: the close request and the next
  # repeat wait for it together.
  kill -STOP "$PID"
  wmctrl -i -c "$WIN"
  sleep 0.3                               # the close request reaches it, held
  kill -CONT "$PID"
  wait_for_exit
  xdotool mouseup 1
  kill "$XEV" 2>/dev/null || true
  wait "$XEV" 2>/dev/null || true
  maps=$(grep -c '^MapNotify' "$WORK/xev$round" || true)
  echo "round $round: window mapped $maps time(s) after the close"
  [ "$maps" -eq 0 ] || fail "round $round: the closed window came back"
done
echo "PASS: a closed window stays closed"
