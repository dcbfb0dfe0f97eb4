#!/usr/bin/env bash
# The running window belongs to its menu entry: on X11 task bars match the
# window's WM_CLASS class against the entry's StartupWMClass. (On Wayland
# the app id, the entry's own name, does that.)
#   window_class_e2e.sh <lurenta binary> <screen_probe binary> <desktop entry>
if [ -z "${DISPLAY:-}" ]; then
  exec bash "$(dirname "$0")/../e2e/on_virtual_screen.sh" 1280x1024 bash "$0" "$@"
fi
DESKTOP=$3
source "$(dirname "$0")/../e2e/lib.sh"

start_window_manager
start_program

# The window the window manager manages; xdotool's name search ignores case
# and also finds Qt's hidden group leader window "lurenta".
WIN=$(xdotool search --onlyvisible --name '^Lurenta$' | head -n1)
[ -n "$WIN" ] || fail "no visible window 'Lurenta'"
wm_class=$(xprop -id "$WIN" WM_CLASS)
echo "$wm_class"
# WM_CLASS(STRING) = "<instance>", "<class>"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
startup_class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP")
[ -n "$class" ] || fail "no WM_CLASS on the window"
[ -n "$startup_class" ] || fail "the menu entry has no StartupWMClass"
[ "$class" = "$startup_class" ] || fail "WM_CLASS class '$class' is not the entry's '$startup_class'"

echo "PASS: window class and menu entry match"
