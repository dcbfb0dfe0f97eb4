#!/usr/bin/env bash
# Lurenta in the browser. Installs what is missing (Debian 12 or 13, as
# root), builds the browser edition into build-web/site/ and the same
# folder as build-web/lurenta-web.zip (to upload), prints the folder's path
# and serves it on http://127.0.0.1:8080 until Ctrl+C.
#   web.sh             build and serve
#   web.sh --no-serve  build and print the path only
# The folder works as it is from any web server, or copied anywhere (a USB
# stick) and opened as a file: index.html. It makes no request of its own.
# Served, it can be installed (manifest.webmanifest) and works offline
# once opened (service_worker.js).
set -euo pipefail
cd "$(dirname "$0")/.."
serve=true
[ "${1:-}" = "--no-serve" ] && serve=false

source scripts/install_missing.sh
install_missing emscripten dpkg-dev autoconf automake libtool python3 zip
# Emscripten runs its tools in node and takes acorn from Debian's module
# folder, which a node from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

out=build-web
# GMP and MPFR from the cache outside the clone; build-web/libraries links
# to them. CMake gets the folder itself, so that a new build of them (a
# new key) is a new path to it.
bash scripts/web_libraries.sh "$out/libraries"
libraries=$(realpath "$out/libraries")
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
emcmake cmake -S . -B "$out/engine" -DCMAKE_BUILD_TYPE=Release -DLURENTA_ENGINE_ONLY=ON \
  -DLURENTA_WERROR="$werror" -DLURENTA_SITE_DIR="$PWD/$out/site" \
  -DMPFR_INCLUDE_DIR="$libraries/include" \
  -DMPFR_LIBRARY="$libraries/lib/libmpfr.a" \
  -DGMP_LIBRARY="$libraries/lib/libgmp.a" >/dev/null
cmake --build "$out/engine" -j"$(nproc)" >/dev/null
# The folder in one file, for a learning platform's upload or a web host's
# file manager: index.html at the top, no extra file attributes.
rm -f "$out/lurenta-web.zip"
(cd "$out/site" && zip -q -r -X ../lurenta-web.zip .)
echo "$PWD/$out/site"
if $serve; then
  echo "Lurenta: http://127.0.0.1:8080/ (Ctrl+C ends)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out/site"
fi
