#!/usr/bin/env bash
# web_libraries.sh PREFIX: builds GMP and MPFR for WebAssembly into PREFIX
# (static libraries and headers), once: a PREFIX that has them is left as
# it is. The sources are Debian's own source packages of the release this
# machine runs, fetched with a private apt configuration (the machine's
# package sources, as deb-src lines), so nothing of the system's apt set-up
# changes. Like Debian's own builds of them, the build files are made
# afresh from Debian's patched sources (autoreconf). Needs emscripten,
# dpkg-dev, autoconf, automake and libtool.
set -euo pipefail
prefix=$(realpath -m "$1")
[ -f "$prefix/lib/libmpfr.a" ] && [ -f "$prefix/lib/libgmp.a" ] && exit 0

work=$(dirname "$prefix")/sources
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$prefix"
# The machine's own package sources, as source lines: the same archives,
# releases, components and keys.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  if [ -f "$list" ]; then sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' "$list"; fi
done > "$work/apt/sources.list"
for sources in /etc/apt/sources.list.d/*.sources; do
  if [ -f "$sources" ]; then
    sed 's/^Types:.*/Types: deb-src/' "$sources" > "$work/apt/parts/$(basename "$sources")"
  fi
done
apt_private=(-o APT::Sandbox::User=root
             -o Dir::Etc::SourceList="$work/apt/sources.list"
             -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists")
# An archive of another vendor may have no sources: what Debian's have is
# enough, and "source" below says so if it is not.
apt-get "${apt_private[@]}" update -qq || true
(cd "$work" && apt-get "${apt_private[@]}" source --download-only -qq gmp mpfr4)
(cd "$work" && for dsc in gmp_*.dsc mpfr4_*.dsc; do dpkg-source -q --no-check -x "$dsc"; done)
for source in "$work"/gmp-*/ "$work"/mpfr4-*/; do (cd "$source" && autoreconf -fi >/dev/null 2>&1); done

jobs=$(nproc)
# GMP in portable C (no assembly, a host of no known processor): limbs of
# WebAssembly's 32-bit ABI.
if [ ! -f "$prefix/lib/libgmp.a" ]; then
  (cd "$work"/gmp-*/ &&
    emconfigure ./configure --prefix="$prefix" --host=none --disable-assembly \
      --disable-shared --enable-static --disable-cxx CFLAGS=-O2 >/dev/null &&
    emmake make -j"$jobs" >/dev/null && emmake make install >/dev/null)
fi
# MPFR's library and header only (src/): its manual is no use here.
(cd "$work"/mpfr4-*/ &&
  emconfigure ./configure --prefix="$prefix" --host=none --with-gmp="$prefix" \
    --disable-shared --enable-static --disable-thread-safe CFLAGS=-O2 >/dev/null &&
  emmake make -C src -j"$jobs" >/dev/null && emmake make -C src install >/dev/null)
rm -rf "$work"
