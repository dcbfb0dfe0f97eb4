#!/usr/bin/env bash
# The browser edition, checked: builds it (scripts/web.sh), then
#   - its arithmetic in WebAssembly, run in node: the edge cases, and the
#     native build's table value for value;
#   - its pictures: the native lurenta_render's, pixel for pixel;
#   - the folder's size (at most 1 MB gzip-compressed), and its zip;
#   - the page in Debian's Chromium and Firefox ESR, headless, and in
#     WebKitGTK's MiniBrowser on a virtual screen, with each browser's own
#     input events, and with axe-core (tests/web/browser/page_test.js).
# Needs the normal build (build/) and the packages of setup.sh --test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --no-serve
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
web=build-web
native=${LURENTA_NATIVE_BUILD:-build}  # the normal build

echo "Arithmetic in WebAssembly:"
node "$web/engine/tests/cross/arithmetic_tables.js" check
"$native/tests/cross/arithmetic_tables" table > "$web/native.table"
node "$web/engine/tests/cross/arithmetic_tables.js" table > "$web/wasm.table"
bash tests/cross/compare_tables.sh "$web/native.table" "$web/wasm.table"
bash tests/cross/render_pictures.sh "$native/src/core/render/lurenta_render" "$web/native.pictures" >/dev/null
bash tests/cross/render_pictures.sh "node $web/engine/src/core/render/lurenta_render.js" "$web/wasm.pictures"
bash tests/cross/compare_pictures.sh "$web/native.pictures" "$web/wasm.pictures"

raw=$(du -sb "$web/site" | cut -f1)
packed=$(tar -C "$web/site" -cf - . | gzip -9 | wc -c)
echo "The folder: $raw bytes, $packed gzip-compressed"
if [ "$packed" -gt 1048576 ]; then
  echo "The folder is larger than 1 MB gzip-compressed" >&2
  exit 1
fi
listed=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
  "$web/lurenta-web.zip" | sort)
if [ "$listed" != "$(cd "$web/site" && find . -type f | sed 's|^\./||' | sort)" ]; then
  echo "lurenta-web.zip does not hold the folder's files, index.html at its top" >&2
  exit 1
fi

# The browser driver, from the npm registry as the lock file has it.
driver=$web/browser-driver
mkdir -p "$driver"
cp tests/web/browser/package.json tests/web/browser/package-lock.json "$driver/"
(cd "$driver" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
# MiniBrowser needs a display: a virtual screen of its own.
NODE_PATH=$PWD/$driver/node_modules bash tests/e2e/on_virtual_screen.sh 1280x1024 \
  node tests/web/browser/page_test.js "$web/site" "$native/src/app/lurenta" "$native/tests/web/page_reference"
