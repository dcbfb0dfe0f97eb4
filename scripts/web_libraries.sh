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
# The release and components the machine takes its binary packages from.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  sort -u | sed 's/^/deb-src /' > "$work/apt/sources.list"
apt_private=(-o APT::Sandbox::User=root
             -o Dir::Etc::SourceList="$work/apt/sources.list"
             -o Dir::Etc::SourceParts="$work/apt/parts"
             -o Dir::State::Lists="$work/apt/lists")
apt-get "${apt_private[@]}" update -qq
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
