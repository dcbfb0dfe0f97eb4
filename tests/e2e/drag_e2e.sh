#!/usr/bin/env bash
# P dragged across the source map with real presses, moves and releases:
# during the drag each screenshot shows P where the pointer went (held within
# the fields' range beyond it), the panel equals the start picture the
# command line draws for that point's distances, and after the release the
# window equals a plain click at that point. Then the sources' dialog, from
# the keyboard.
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

CLICKED="0 128 0"
# map_count <shot> <x> <y> <w> <h> <r g b>: pixels of the colour in that
# rectangle of the map
map_count() { "$PROBE" count "$WORK/$1.png" $((PB2_X + $2)) $((PB2_Y + $3)) "$4" "$5" "${@:6}"; }
# P at (x, y) on the map: the clicked lines end there, nothing of them lies
# right of it.
p_shown_at() {  # p_shown_at <shot> <x> <y>
  [ "$(map_count "$1" $(($2 - 1)) $(($3 - 1)) 3 3 $CLICKED)" -gt 0 ] &&
    [ "$(map_count "$1" $(($2 + 3)) 0 $((197 - $2)) 200 $CLICKED)" -eq 0 ]
}
# The map pixel nearest to (x, y) whose distances from both sources lie in
# 60..180 px: worked out here by itself, apart from the program.
nearest_in_range() {
  awk -v px="$1" -v py="$2" 'BEGIN {
    best = -1
    for (y = 0; y < 200; y++) for (x = 0; x < 200; x++) {
      a = x * x + (y - 50) * (y - 50); b = x * x + (y - 150) * (y - 150)
      if (a < 3600 || a > 32400 || b < 3600 || b > 32400) continue
      d = (x - px) * (x - px) + (y - py) * (y - py)
      if (best < 0 || d < best) { best = d; bx = x; by = y }
    }
    print bx, by }'
}
# The distance in wavelengths of a map pixel from a source, every digit of
# the double.
distance() { awk -v x="$1" -v dy="$2" 'BEGIN { printf "%.17g\n", sqrt(x * x + dy * dy) / 60 }'; }
# The panel inside its outline (whose width differs between a start picture
# and a later one) of a screenshot and of a picture file, alike.
panel_inside_equals() {  # panel_inside_equals <shot> <picture.png>
  convert "$WORK/$1.png" -crop "646x296+$((PB1_X + 2))+$((PB1_Y + 2))" +repage "$WORK/shot_panel.png"
  convert "$2" -crop "646x296+2+224" +repage "$WORK/picture_panel.png"
  [ "$("$PROBE" diff "$WORK/shot_panel.png" "$WORK/picture_panel.png" 0 0 646 296)" -eq 0 ]
}
both_equal() {  # both_equal <a> <b>: map and panel alike in two shots
  [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB2_X" "$PB2_Y" 200 200)" -eq 0 ] &&
    [ "$(panel_diff "$1" "$2")" -eq 0 ]
}

open_lesson

# Press at (90, 100), then ten moves: nine within the range, the last one
# far right of the map, where P stays on the range's border.
xdotool mousemove $((PB2_X + 90)) $((PB2_Y + 100)) mousedown 1
shot_until pressed "the press does not put P at (90, 100)" p_shown_at pressed 90 100
n=0
for point in "100 96" "110 92" "120 88" "130 84" "140 80" "150 76" "160 72" "150 60" "140 50" "260 130"; do
  read -r x y <<<"$point"
  xdotool mousemove $((PB2_X + x)) $((PB2_Y + y))
  read -r px py < <(nearest_in_range "$x" "$y")
  n=$((n + 1))
  shot_until "move$n" "move $n to ($x, $y): P not shown at ($px, $py)" p_shown_at "move$n" "$px" "$py"
  QT_QPA_PLATFORM=offscreen "$LURENTA" --picture "$WORK/expected$n.png" \
    --w1 "$(distance "$px" $((py - 50)))" --w2 "$(distance "$px" $((py - 150)))" 2>/dev/null
  panel_inside_equals "move$n" "$WORK/expected$n.png" ||
    fail "move $n: the panel differs from the start picture for P at ($px, $py)"
  echo "move $n to ($x, $y): P at ($px, $py), panel as drawn for its distances"
done
[ "$px $py" != "260 130" ] || fail "P left the map"
xdotool mouseup 1
shot released

# A plain click where the drag ended draws the same window.
xdotool mousemove $((PB2_X + px)) $((PB2_Y + py)) click 1
shot_until clicked "the click changed the window" both_equal released clicked
echo "the release equals a click at ($px, $py)"

# "Quellen …" from the keyboard (after "Ende", "Bild", "Ansicht", "Anordnung"): one
# dialog, modal; a drag on the map while it is open changes nothing. The
# amplitude typed with a full stop and Return closes it, and the second
# row's source hand then reaches half as far: its tip 115 (130 - 29 / 2,
# truncated) instead of 101.
sources_dialogs() {
  local n=0 w
  for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Quellen" ] && n=$((n + 1))
  done
  echo "$n"
}
map_equal() {  # map_equal <a> <b>
  [ "$("$PROBE" diff "$WORK/$1.png" "$WORK/$2.png" "$PB2_X" "$PB2_Y" 200 200)" -eq 0 ]
}
blue_hand_to() {  # blue_hand_to <shot> <y>: the column x = 50 of row 2 is blue from y on, white above
  [ "$("$PROBE" pixel "$WORK/$1.png" $((PB1_X + 50)) $((PB1_Y + $2)))" = "0 0 255" ] &&
    [ "$("$PROBE" pixel "$WORK/$1.png" $((PB1_X + 50)) $((PB1_Y + $2 - 2)))" = "255 255 255" ]
}
blue_hand_to clicked 101 || fail "the second row's hand does not reach y = 101 before"
xdotool key --delay 150 F10 Right Right Right Right Return
wait_for_dialog "Quellen"
[ "$(sources_dialogs)" -eq 1 ] || fail "$(sources_dialogs) dialogs 'Quellen' open"
shot dialog_open
xdotool mousemove $((PB2_X + 120)) $((PB2_Y + 120)) mousedown 1 mousemove $((PB2_X + 150)) $((PB2_Y + 90)) mouseup 1
shot pressed_under_dialog
map_equal dialog_open pressed_under_dialog || fail "a drag behind the modal dialog changed the map"
[ "$(sources_dialogs)" -eq 1 ] || fail "$(sources_dialogs) dialogs 'Quellen' open after the press"
wait_for_dialog "Quellen"
xdotool key Tab ctrl+a
xdotool type 0.5
xdotool key Return
wait_until "the dialog 'Quellen' stays open after Return" no_window_titled "Quellen"
shot_until halved "the second row's hand does not end at y = 115" blue_hand_to halved 115
echo "PASS: P dragged through ten moves; the sources' dialog, modal, halves the second amplitude"
