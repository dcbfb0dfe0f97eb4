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
  echo "SKIP: the Wayland compositor sway does not start here:" >&2
  tail -n 5 "$WORK/sway.log" >&2
  exit 77
fi
export SWAYSOCK WAYLAND_DISPLAY=wayland-1

# wait_for_window <title>: until sway shows a window of that title
wait_for_window() {
  for _ in $(seq 1 100); do
    swaymsg -t get_tree | grep -q "\"name\": \"$1\"" && return 0
    sleep 0.1
  done
  fail "no window '$1'"
}
wshot() { grim "$WORK/$1.png"; }
# keys <key>...: one virtual keyboard for all of them, with a pause before
# each, since the window takes the keyboard anew for every new one
keys() {
  local args=()
  for k in "$@"; do args+=(-s 300 -k "$k"); done
  wtype "${args[@]}"
}

QT_QPA_PLATFORM=wayland "$LURENTA" >"$WORK/stdout" 2>"$WORK/stderr" &
PID=$!
wait_for_window Lurenta
sleep 1
keys Alt_L Right Return   # "Info"
wait_for_window "Information zum Programm"
sleep 1
wshot dialog

# The dialog, with the frame Qt draws for it: everything not magenta below
# the main window's corner.
box=$(convert "$WORK/dialog.png" -crop 1280x724+0+300 +repage -transparent '#FF00FF' \
  -format '%@' info:)
read -r W H X Y <<<"$(echo "$box" | tr 'x+' '  ')"
Y=$((Y + 300))
echo "dialog with its frame: ${W}x${H} at $X,$Y"
[ "$W" -ge 300 ] && [ "$H" -ge 233 ] || fail "the dialog has no frame of its own (${W}x${H})"

# Inside the frame nothing is see-through.
see_through=$("$PROBE" count "$WORK/dialog.png" $((X + 10)) $((Y + 10)) $((W - 20)) $((H - 20)) $MAGENTA)
echo "see-through pixels inside the dialog: $see_through"
[ "$see_through" -eq 0 ] || fail "$see_through pixels of the dialog are see-through"

keys Return               # OK
for _ in $(seq 1 50); do
  swaymsg -t get_tree | grep -q '"name": "Information zum Programm"' || break
  sleep 0.1
done
keys Alt_L Return         # "Ende"
wait_for_exit
echo "PASS: the information dialog is whole where Qt draws its frame (Wayland)"
