#!/usr/bin/env bash
# web_libraries.sh PREFIX: builds GMP and MPFR for WebAssembly into PREFIX
# (static libraries and headers), once: a PREFIX that has them is left as
# it is. The sources are Debian's own source packages of the release this
# machine runs, fetched with a private apt configuration (the machine's
# package sources, as deb-src lines), so nothing of the system's apt set-up
# changes. Like Debian's own builds of them, the build files are made
# afresh from Debian's patched sources (autoreconf). Needs emscripten,
# dpkg-dev, autoconf, automake, libtool and python3.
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
# fetch_source PACKAGE: unpacks the package's source into $work/PACKAGE-*/.
# A mirror may lack a file of an upload (seen: the Debian changes of
# mpfr4 4.2.2-1); then the upstream tarball, whose checksum the signed
# index vouches for, is built as it is.
fetch_source() {
  if (cd "$work" && apt-get "${apt_private[@]}" source --download-only -qq "$1"); then
    (cd "$work" && dpkg-source -q --no-check -x "$1"_*.dsc)
    # Debian's changes may touch the build files, which Debian's own build
    # then makes afresh.
    (cd "$work/$1"-*/ && autoreconf -fi >/dev/null 2>&1)
    return
  fi
  echo "$1: Debian's changes cannot be fetched; building the upstream source" >&2
  apt-get "${apt_private[@]}" source --print-uris -qq "$1" | grep "\.orig\.tar\." |
    python3 -c '
import hashlib, sys, urllib.request
uri, name, size, checksum = sys.stdin.readline().split()
algorithm, expected = checksum.split(":")
data = urllib.request.urlopen(uri.strip("\x27")).read()
if hashlib.new(algorithm.lower(), data).hexdigest() != expected:
    sys.exit(name + ": checksum differs")
open(sys.argv[1] + "/" + name, "wb").write(data)
' "$work"
  local orig version
  orig=$(ls "$work/$1"_*.orig.tar.*)
  version=${orig#"$work/$1"_}
  version=${version%%.orig.tar.*}
  mkdir -p "$work/$1-$version"
  tar -xf "$orig" -C "$work/$1-$version" --strip-components=1
}
fetch_source gmp
fetch_source mpfr4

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
