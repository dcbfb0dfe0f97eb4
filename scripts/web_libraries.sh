#!/usr/bin/env bash
# web_libraries.sh LINK: GMP and MPFR for WebAssembly (static libraries and
# headers), built once per machine into a cache outside the clone, and LINK
# made a symbolic link to them. Building them takes minutes; a fresh clone
# (as CI makes for every run) takes them from the cache.
#
# The cache: ${LURENTA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lurenta}/web-libraries/
# with one folder per key: the versions of the Debian source packages gmp
# and mpfr4 that would be fetched, Emscripten's version, and a hash of the
# commands below that fetch and build them. A change of any of them builds
# anew. Removing the folder clears the cache.
#
# The sources are Debian's own source packages of the release this machine
# runs, fetched with a private apt configuration (the machine's package
# sources, as deb-src lines), so nothing of the system's apt set-up changes.
# Like Debian's own builds of them, the build files are made afresh from
# Debian's patched sources (autoreconf). Needs emscripten, dpkg-dev,
# autoconf, automake, libtool and python3.
set -euo pipefail
link=$1
case $link in /*) ;; *) link=$PWD/$link ;; esac
cache=${LURENTA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lurenta}/web-libraries
mkdir -p "$cache"
# One run at a time per cache: a second clone waits for the first's build
# and then takes it, instead of building the same again beside it.
exec 9>"$cache/lock"
flock 9
# A build that was killed leaves its temporary folder; no one else builds
# while the lock is held.
rm -rf "$cache"/.building-*

# The machine's own package sources, as source lines: the same archives,
# releases, components and keys. The package lists stay in the cache, so a
# later run only asks the archive whether they changed.
apt_dir=$cache/apt
rm -rf "$apt_dir/parts"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  if [ -f "$list" ]; then sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' "$list"; fi
done > "$apt_dir/sources.list"
for sources in /etc/apt/sources.list.d/*.sources; do
  if [ -f "$sources" ]; then
    sed 's/^Types:.*/Types: deb-src/' "$sources" > "$apt_dir/parts/$(basename "$sources")"
  fi
done
apt_private=(-o APT::Sandbox::User=root
             -o Dir::Etc::SourceList="$apt_dir/sources.list"
             -o Dir::Etc::SourceParts="$apt_dir/parts"
             -o Dir::State::Lists="$apt_dir/lists")
# An archive of another vendor may have no sources: what Debian's have is
# enough, and "source" below says so if it is not. Offline, the lists of
# the last run still name the versions, and so the cached build.
apt-get "${apt_private[@]}" update -qq || true

# source_version PACKAGE: the version "apt-get source" fetches, as its
# .dsc file names it (gmp_6.2.1+dfsg1-1.1.dsc gives 6.2.1+dfsg1-1.1).
source_version() {
  local dsc
  dsc=$(apt-get "${apt_private[@]}" source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ {print $2; exit}')
  [ -n "$dsc" ] || { echo "$1: no source package in this machine's package sources" >&2; return 1; }
  dsc=${dsc#"$1"_}
  echo "${dsc%.dsc}"
}

# fetch_source PACKAGE FOLDER: unpacks the package's source into
# FOLDER/PACKAGE-*/. A mirror may lack a file of an upload (seen: the
# Debian changes of mpfr4 4.2.2-1); then the upstream tarball, whose
# checksum the signed index vouches for, is built as it is.
fetch_source() {
  local work=$2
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

# build_libraries SOURCES PREFIX: GMP and MPFR from SOURCES/gmp-*/ and
# SOURCES/mpfr4-*/, installed into PREFIX.
build_libraries() {
  local work=$1 prefix=$2 jobs
  jobs=$(nproc)
  # GMP in portable C (no assembly, a host of no known processor): limbs of
  # WebAssembly's 32-bit ABI.
  (cd "$work"/gmp-*/ &&
    emconfigure ./configure --prefix="$prefix" --host=none --disable-assembly \
      --disable-shared --enable-static --disable-cxx CFLAGS=-O2 >/dev/null &&
    emmake make -j"$jobs" >/dev/null && emmake make install >/dev/null)
  # MPFR's library and header only (src/): its manual is no use here.
  (cd "$work"/mpfr4-*/ &&
    emconfigure ./configure --prefix="$prefix" --host=none --with-gmp="$prefix" \
      --disable-shared --enable-static --disable-thread-safe CFLAGS=-O2 >/dev/null &&
    emmake make -C src -j"$jobs" >/dev/null && emmake make -C src install >/dev/null)
  # Only the headers and static libraries are used; the rest (libtool and
  # pkg-config files, GMP's manual) names the temporary prefix.
  rm -rf "$prefix"/lib/*.la "$prefix/lib/pkgconfig" "$prefix/share"
}

# Read whole: emcc fails when a reader closes the pipe early (head -n1).
emcc_version=$(emcc --version)
emcc_version=$(grep -m1 -oE '[0-9]+\.[0-9]+\.[0-9]+' <<< "$emcc_version")
[ -n "$emcc_version" ] || { echo "emcc --version names no version" >&2; exit 1; }
# declare -f prints the functions without their comments, so the hash
# changes with the commands only.
recipe=$(declare -f fetch_source build_libraries | sha256sum | cut -c1-12)
key=gmp-$(source_version gmp)_mpfr4-$(source_version mpfr4)_emcc-${emcc_version}_$recipe
libraries=$cache/$key

if [ -f "$libraries/lib/libmpfr.a" ] && [ -f "$libraries/lib/libgmp.a" ]; then
  echo "GMP and MPFR for WebAssembly: $libraries" >&2
else
  echo "GMP and MPFR for WebAssembly: building into $libraries" >&2
  # Built in a temporary folder beside it and moved into place only when
  # complete, so a killed build never looks like a finished one.
  building=$(mktemp -d "$cache/.building-XXXXXX")
  trap 'rm -rf "$building"' EXIT
  mkdir -p "$building/sources"
  fetch_source gmp "$building/sources"
  fetch_source mpfr4 "$building/sources"
  build_libraries "$building/sources" "$building/prefix"
  rm -rf "$libraries"
  mv "$building/prefix" "$libraries"
fi

# An earlier clone's build-web/libraries may be a folder of its own.
[ -L "$link" ] || rm -rf "$link"
mkdir -p "$(dirname "$link")"
ln -sfn "$libraries" "$link"
