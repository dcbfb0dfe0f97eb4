#!/usr/bin/env bash
# The desktop's own arguments, which Qt understands, open the window as a
# start without arguments does: a session manager's -session on restore,
# -style, -platform, -display. Closing the window ends the program with
# status 0.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_window_manager
for arguments in "-session abc" "-style fusion" "-platform xcb" "-display $DISPLAY"; do
  # shellcheck disable=SC2086  # each line is several arguments
  start_program $arguments
  wmctrl -i -c "$WIN"
  wait_until "the program goes on after its window closed ($arguments)" program_ended
  wait "$PID" || fail "exit status $? after $arguments"
  PID=""
  echo "window with $arguments"
done
echo "PASS: the desktop's arguments open the window"
