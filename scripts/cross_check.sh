#!/usr/bin/env bash
# The arithmetic on other processors: builds tests/cross (the arithmetic and
# number texts with no toolkit) natively and with Debian's cross compilers
# for 64-bit and 32-bit ARM (statically linked), runs the ARM builds under
# qemu-user, and checks that each passes the edge cases and prints exactly
# the native table, value for value. Needs the packages of setup.sh --test.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-cross
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

build() {  # name compiler
  cmake -S tests/cross -B "$out/$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$2" -DCMAKE_EXE_LINKER_FLAGS=-static \
    -DLURENTA_WERROR="$werror" >/dev/null
  cmake --build "$out/$1" -j"$(nproc)" >/dev/null
}

build x86-64 g++
build arm64 aarch64-linux-gnu-g++
build armhf arm-linux-gnueabihf-g++

"$out/x86-64/arithmetic_tables" check
"$out/x86-64/arithmetic_tables" table > "$out/x86-64.table"
for target in "arm64 qemu-aarch64" "armhf qemu-arm"; do
  read -r name emulator <<< "$target"
  echo "$name under $emulator:"
  "$emulator" "$out/$name/arithmetic_tables" check
  "$emulator" "$out/$name/arithmetic_tables" table > "$out/$name.table"
  bash tests/cross/compare_tables.sh "$out/x86-64.table" "$out/$name.table"
done
