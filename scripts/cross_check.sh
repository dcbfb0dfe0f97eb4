#!/usr/bin/env bash
# The engine on other processors: builds the engine alone (presets
# engine-arm64, engine-armhf: its arithmetic tables and lurenta_render, no
# toolkit, statically linked) with Debian's cross compilers for 64-bit and
# 32-bit ARM, runs them under qemu-user, and checks that each passes the
# edge cases, prints exactly the native table, value for value, and renders
# the pictures of tests/cross/picture_cases.txt exactly as the native build,
# pixel for pixel. The native side is the normal build (build/), whose ctest
# runs the same edge cases on x86-64; building the engine alone once more
# for this processor would add nothing. Needs the normal build and the
# packages of setup.sh --test.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-cross
native=${LURENTA_NATIVE_BUILD:-build}  # the normal build
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

build() {  # preset folder
  cmake --preset "$1" -DLURENTA_WERROR="$werror" >/dev/null
  cmake --build "$out/$2" -j"$(nproc)" >/dev/null
}

build engine-arm64 arm64
build engine-armhf armhf

"$native/tests/cross/arithmetic_tables" table > "$out/x86-64.table"
bash tests/cross/render_pictures.sh "$native/src/core/render/lurenta_render" "$out/x86-64.pictures"
for target in "arm64 qemu-aarch64" "armhf qemu-arm"; do
  read -r name emulator <<< "$target"
  echo "$name under $emulator:"
  "$emulator" "$out/$name/tests/cross/arithmetic_tables" check
  "$emulator" "$out/$name/tests/cross/arithmetic_tables" table > "$out/$name.table"
  bash tests/cross/compare_tables.sh "$out/x86-64.table" "$out/$name.table"
  bash tests/cross/render_pictures.sh "$emulator $out/$name/src/core/render/lurenta_render" "$out/$name.pictures"
  bash tests/cross/compare_pictures.sh "$out/x86-64.pictures" "$out/$name.pictures"
done
