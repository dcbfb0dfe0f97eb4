#!/usr/bin/env bash
# The real program under a dark desktop theme (KDE's colour scheme, which
# Qt reads itself): the window follows the theme, but the phasor panel stays
# white and its degree labels are black on it, readable.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

# A dark colour scheme as KDE's settings write it.
mkdir -p "$WORK/config"
cat >"$WORK/config/kdeglobals" <<'COLOURS'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
COLOURS
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$WORK/config"

open_lesson
shot dark

# The theme is in force: the window's own colour left of the panel is the
# scheme's dark window colour.
window_colour=$("$PROBE" pixel "$WORK/dark.png" $((PB1_X - 10)) $((PB1_Y + 150)))
[ "$window_colour" = "49 54 59" ] || fail "the dark theme is not in force (window colour $window_colour)"

# The labels "0" of both wave rows, cells from (330, 50) and (330, 130): black
# on white, nothing in the theme's light text colour.
for y in 50 130; do
  black=$("$PROBE" count "$WORK/dark.png" $((PB1_X + 330)) $((PB1_Y + y)) 10 13 0 0 0)
  white=$("$PROBE" count "$WORK/dark.png" $((PB1_X + 330)) $((PB1_Y + y)) 10 13 255 255 255)
  echo "label at y = $y: $black black, $white white of 130 pixels"
  [ "$black" -ge 8 ] || fail "the degree label at y = $y is not black on the panel"
  [ $((black + white)) -eq 130 ] || fail "the degree label at y = $y has colours other than black and white"
done

click_control 696 496 75 25   # Ende
wait_for_exit
echo "PASS: black degree labels on the white panel under a dark theme"
