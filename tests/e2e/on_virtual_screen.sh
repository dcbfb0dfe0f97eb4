#!/usr/bin/env bash
# on_virtual_screen.sh <width>x<height> <command...>: runs the command on a
# virtual X screen of its own (Xvfb) and returns its exit status. The server
# picks a free display number itself (-displayfd), so that tests started at
# the same time on one machine never land on one screen.
set -uo pipefail
size=$1
shift
dir=$(mktemp -d)
# -noreset: by default the server resets whenever its last client leaves,
# and a client that connects during that moment is refused.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 200); do
  grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null && break
  kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb did not start:" >&2; cat "$dir/log" >&2; exit 1; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$dir/display" || { echo "FAIL: Xvfb named no display" >&2; exit 1; }
export DISPLAY=:$(cat "$dir/display")
# The server takes connections before anything is started on it.
answers=""
for _ in $(seq 1 200); do
  xdpyinfo >/dev/null 2>&1 && { answers=yes; break; }
  sleep 0.1
done
[ -n "$answers" ] || { echo "FAIL: Xvfb on $DISPLAY takes no connections" >&2; cat "$dir/log" >&2; exit 1; }
"$@"
