#!/usr/bin/env bash
# The real program on a screen scaled by 2: the window and its controls are
# twice as large, and every pixel of the drawings is a sharp 2 x 2 block of
# screen pixels, in the drawings' own colours only. A screen of 144 dpi
# (150 %) is drawn at 2 as well, rather than with uneven blocks.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 2560x1600x24" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
start_window_manager
export QT_SCALE_FACTOR=2
start_program

# The phasor panel's gray frame is 1300 x 600 screen pixels, drawn 2 pixels
# thick (one picture pixel), with no gray just outside it.
big_panel_in() { read -r X Y < <("$PROBE" locate "$WORK/$1.png" 1300 600); }
shot_until scaled "no 1300 x 600 phasor panel" big_panel_in scaled
echo "phasor panel at $X $Y"
px() { "$PROBE" pixel "$WORK/scaled.png" "$1" "$2"; }
[ "$(px $((X + 1)) $((Y + 1)))" = "128 128 128" ] || fail "frame not 2 pixels thick"
[ "$(px $((X + 1299)) $((Y + 599)))" = "128 128 128" ] || fail "frame corner"
[ "$(px $((X + 1300)) $((Y + 300)))" != "128 128 128" ] || fail "panel wider than 1300"
[ "$(px $((X + 650)) $((Y + 600)))" != "128 128 128" ] || fail "panel taller than 600"

# crop <name> <x> <y> <w> <h>: a part of the screenshot, relative to the panel
crop() {
  convert "$WORK/scaled.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$WORK/$1.png"
}

# Every aligned 2 x 2 block of the panel is one colour: halving the panel by
# taking one pixel per block and doubling it again gives the same picture.
crop panel 0 0 1300 600
convert "$WORK/panel.png" -sample 50% -sample 200% "$WORK/resampled.png"
[ "$("$PROBE" diff "$WORK/panel.png" "$WORK/resampled.png" 0 0 1300 600)" -eq 0 ] ||
  fail "the phasor panel is not made of 2 x 2 blocks"

# Only the drawing's own colours (white, gray, black, red, blue, green):
# nothing blended or smoothed.
colours=$(convert "$WORK/panel.png" -unique-colors -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | sort -u)
echo "panel colours:" $colours
for c in $colours; do
  case $c in
    '#FFFFFF' | '#808080' | '#000000' | '#FF0000' | '#0000FF' | '#008000') ;;
    *) fail "blended colour $c in the phasor panel" ;;
  esac
done

# The first row's source hand at step 0 points straight up from the centre
# (50, 50) to (50, 21), red, so picture column 50 is red from y = 21 to 49:
# screen columns 100 and 101, rows 42 to 99 of the panel.
[ "$("$PROBE" count "$WORK/scaled.png" $((X + 100)) $((Y + 42)) 2 58 255 0 0)" -eq 116 ] ||
  fail "the red hand does not cover 100..101 x 42..99"
# The hand ends at its tip: the picture pixel above it is not red.
[ "$(px $((X + 100)) $((Y + 40)))" != "255 0 0" ] || fail "red above the hand's tip"

# The source map: 200 x 200 picture pixels at (24, 8) of the window, that is
# 444 screen pixels above the panel, with its right frame column 199 gray and
# a sharp edge after it.
MAP_Y=$((Y - 444))
[ "$(px $((X + 398)) $((MAP_Y + 200)))" = "128 128 128" ] || fail "source map frame"
[ "$(px $((X + 399)) $((MAP_Y + 201)))" = "128 128 128" ] || fail "source map frame"
crop map 0 -444 400 400
convert "$WORK/map.png" -sample 50% -sample 200% "$WORK/map2.png"
[ "$("$PROBE" diff "$WORK/map.png" "$WORK/map2.png" 0 0 400 400)" -eq 0 ] ||
  fail "the source map is not made of 2 x 2 blocks"

# The controls are twice as large and at twice their places; a control at
# (left, top), width x height, of the window has its centre on the screen
# here, reached through the panel's place (24, 230).
click_scaled() {
  xdotool mousemove $((X + 2 * ($1 - 24) + $3)) $((Y + 2 * ($2 - 230) + $4)) click 1
}

# "step" twice: the frames after the first are painted piecewise, where
# the picture changed, and must stay as sharp.
# The second step's frame differs from the first one's, so once the hand of
# the first row stands at 90 degrees (tip (21, 50): screen pixels 42..43 x
# 100..101 red) both steps have been drawn.
click_scaled 696 352 75 25
click_scaled 696 352 75 25
two_steps_shown() { [ "$("$PROBE" count "$WORK/stepped.png" $((X + 42)) $((Y + 100)) 2 2 255 0 0)" -eq 4 ]; }
shot_until stepped "step changed nothing in the panel" two_steps_shown
[ "$("$PROBE" locate "$WORK/stepped.png" 1300 600)" = "$X $Y" ] || fail "panel moved or lost after step"
convert "$WORK/stepped.png" -crop "1300x600+$X+$Y" +repage "$WORK/panel2.png"
convert "$WORK/panel2.png" -sample 50% -sample 200% "$WORK/resampled2.png"
[ "$("$PROBE" diff "$WORK/panel2.png" "$WORK/resampled2.png" 0 0 1300 600)" -eq 0 ] ||
  fail "after step the phasor panel is not made of 2 x 2 blocks"

click_scaled 696 496 75 25   # Ende
wait_for_exit

# 150 %: the desktop's font resolution, which Qt takes as the screen's
# scale, is 144 dpi. Rounded to 2, the panel is 1300 x 600 and sharp again.
unset QT_SCALE_FACTOR
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
start_program
shot_until dpi144 "at 144 dpi the phasor panel is not 1300 x 600" big_panel_in dpi144
convert "$WORK/dpi144.png" -crop "1300x600+$X+$Y" +repage "$WORK/panel144.png"
convert "$WORK/panel144.png" -sample 50% -sample 200% "$WORK/resampled144.png"
[ "$("$PROBE" diff "$WORK/panel144.png" "$WORK/resampled144.png" 0 0 1300 600)" -eq 0 ] ||
  fail "at 144 dpi the phasor panel is not made of 2 x 2 blocks"
kill "$PID"
wait_for_exit
echo "PASS: sharp 2 x 2 pixels on a screen scaled by 2"
