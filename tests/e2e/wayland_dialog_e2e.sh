#!/usr/bin/env bash
# The information dialog on a Wayland desktop where Qt draws the window
# frames itself, as on GNOME: sway without a screen (headless), told to
# leave the frames to the programs, with a magenta background. The main
# window floats small in the corner, so nothing but the background lies
# behind the dialog: any see-through part of the dialog shows magenta. The
# keys come through sway's virtual keyboard (wtype), the screen through
# grim.
#   wayland_dialog_e2e.sh <lurenta> <screen_probe>
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY
MAGENTA="255 0 255"

# sway refuses to run as root: it runs as nobody, in a runtime folder of
# its own.
RUNTIME=$(mktemp -d)
trap 'cleanup; rm -rf "$RUNTIME"' EXIT
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown nobody:"$(id -gn nobody)" "$RUNTIME"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
cat >"$RUNTIME/config" <<'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1280x1024 bg #FF00FF solid_color
for_window [app_id=".*"] border csd
for_window [title="^Lurenta$"] floating enable, resize set 320 240, move position 0 0
CONFIG
chmod 644 "$RUNTIME/config"
export XDG_RUNTIME_DIR=$RUNTIME
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman HOME=$RUNTIME \
  "${as_user[@]}" sway -c "$RUNTIME/config" >"$WORK/sway.log" 2>&1 &
WM_PID=$!
for _ in $(seq 1 100); do
  SWAYSOCK=$(ls "$RUNTIME"/sway-ipc.*.sock 2>/dev/null | head -n1 || true)
  [ -n "$SWAYSOCK" ] && [ -S "$RUNTIME/wayland-1" ] && break
  sleep 0.1
done
if [ -z "$SWAYSOCK" ] || ! kill -0 "$WM_PID" 2>/dev/null; then
  tail -n 5 "$WORK/sway.log" >&2
  skip_or_fail "the Wayland compositor sway does not start here"
fi
export SWAYSOCK WAYLAND_DISPLAY=wayland-1

# window_focused <title>: sway shows a window of that title, and it has the
# keyboard (swaymsg fails where no window matches the criteria).
window_focused() { swaymsg "[con_id=__focused__ title=\"^$1\$\"] nop" >/dev/null 2>&1; }
window_shown() { swaymsg -t get_tree | grep -q "\"name\": \"$1\""; }
wshot() { grim "$WORK/$1.png"; }
# keys <key>...: one virtual keyboard for all of them, with a pause before
# each, since the window takes the keyboard anew for every new one
keys() {
  local args=()
  for k in "$@"; do args+=(-s 300 -k "$k"); done
  wtype "${args[@]}"
}

# The dialog, with the frame Qt draws for it: everything not magenta below
# the main window's corner; W H X Y. Whole once it is at least 300 x 233
# and nothing inside its frame is see-through.
measure_dialog() {
  local box
  wshot dialog
  box=$(convert "$WORK/dialog.png" -crop 1280x724+0+300 +repage -transparent '#FF00FF' \
    -format '%@' info:)
  read -r W H X Y <<<"$(echo "$box" | tr 'x+' '  ')"
  Y=$((Y + 300))
  SEE_THROUGH=$("$PROBE" count "$WORK/dialog.png" $((X + 10)) $((Y + 10)) $((W - 20)) $((H - 20)) $MAGENTA)
}
dialog_whole() { measure_dialog && [ "$W" -ge 300 ] && [ "$H" -ge 233 ] && [ "$SEE_THROUGH" -eq 0 ]; }
dialog_gone() { ! window_shown "Information zum Programm"; }

QT_QPA_PLATFORM=wayland "$LURENTA" >"$WORK/stdout" 2>"$WORK/stderr" &
PID=$!
wait_until "no window 'Lurenta' with the keyboard" window_focused Lurenta
keys Alt_L Right Right Right Right Right Return   # "Info", after "Ende", "Bild", "Ansicht", "Anordnung", "Quellen …"
wait_until "no information dialog with the keyboard" window_focused "Information zum Programm"
if ! poll dialog_whole; then
  measure_dialog
  fail "the dialog is not whole: ${W}x${H} with its frame, $SEE_THROUGH see-through pixels inside"
fi
echo "dialog with its frame: ${W}x${H} at $X,$Y; see-through pixels inside: $SEE_THROUGH"

keys Return               # OK
wait_until "the information dialog stays open" dialog_gone
wait_until "the main window does not get the keyboard back" window_focused Lurenta
keys Alt_L Return         # "Ende"
wait_for_exit
echo "PASS: the information dialog is whole where Qt draws its frame (Wayland)"
