#!/usr/bin/env bash
# Sets up, builds and starts Lurenta. Without a display it starts a virtual
# one (Xvfb) so that the program still gets a real window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/app/lurenta
fi
exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/src/app/lurenta
