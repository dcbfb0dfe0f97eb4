#!/usr/bin/env bash
# The real program on the screens schools have, each with its desktop
# scale (the font resolution Xft.dpi, which Qt takes as the screen's scale):
# the program draws at a whole factor at which the whole window fits, so
# the phasor panel is whole, "Ende" is in view and works, and the client
# area holds the layout without scroll bars.
#   fitting_scale_e2e.sh <lurenta> <screen_probe>
if [ -z "${SCALE_CASE:-}" ]; then
  set -e
  # screen, dpi, the factor the program must choose
  while read -r screen dpi factor; do
    SCALE_CASE="$dpi $factor" xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$@"
  done <<'CASES'
1920x1080 144 1
1920x1080 96 1
3840x2160 192 2
1366x768 120 1
CASES
  echo "PASS: the window fits at a whole factor on every screen"
  exit 0
fi
source "$(dirname "$0")/lib.sh"
read -r DPI FACTOR <<<"$SCALE_CASE"
read -r SCREEN_W SCREEN_H < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
echo "screen ${SCREEN_W}x${SCREEN_H} at $DPI dpi:"

start_window_manager
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$DPI"
start_program

# The phasor panel, 650 x 300 picture pixels, whole at the expected factor.
panel_at_factor() { read -r X Y < <("$PROBE" locate "$WORK/fitted.png" $((650 * FACTOR)) $((300 * FACTOR))); }
shot_until fitted "no whole phasor panel of $((650 * FACTOR)) x $((300 * FACTOR)) pixels (factor $FACTOR)" \
  panel_at_factor
echo "  factor $FACTOR: phasor panel at $X $Y"

# The client area below the menu bar holds the whole layout, 771 x 530: the
# panel sits at (24, 230) of it.
WIN=$(xdotool search --onlyvisible --name '^Lurenta$' | head -n1)
eval "$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { print "WX=" $NF }
  /Absolute upper-left Y/ { print "WY=" $NF } /Width:/ { print "WW=" $NF } /Height:/ { print "WH=" $NF }')"
CLIENT_X=$((X - 24 * FACTOR))
CLIENT_Y=$((Y - 230 * FACTOR))
[ "$CLIENT_X" -ge "$WX" ] && [ "$CLIENT_Y" -gt "$WY" ] || fail "the layout does not start at the window's top left"
[ $((WX + WW - CLIENT_X)) -ge $((771 * FACTOR)) ] || fail "client area narrower than the layout"
[ $((WY + WH - CLIENT_Y)) -ge $((530 * FACTOR)) ] || fail "client area lower than the layout"
[ $((WX + WW)) -le "$SCREEN_W" ] && [ $((WY + WH)) -le "$SCREEN_H" ] || fail "window reaches off the screen"
echo "  window ${WW}x${WH} at $WX,$WY; client area from $CLIENT_X,$CLIENT_Y"

# "Ende", at (696, 496) of the client area, 75 x 25, ends the program.
xdotool mousemove $((CLIENT_X + (696 + 37) * FACTOR)) $((CLIENT_Y + (496 + 12) * FACTOR)) click 1
wait_for_exit
