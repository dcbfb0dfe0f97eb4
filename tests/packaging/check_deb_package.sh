#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder, checks what it
# holds and what it depends on, and starts the program the way the menu
# entry does, from the unpacked files.
#   check_deb_package.sh <build dir>
set -euo pipefail
BUILD=$1
ID=de.lurenta.Lurenta
WORK=$(mktemp -d)
PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# CPack first builds what it installs. Left to itself it builds the whole
# tree, the tests included; with Makefiles, naming the two folders that
# install anything (the program, the desktop files) builds the program only.
projects=()
if [ -f "$BUILD/src/app/Makefile" ]; then
  projects=(-D "CPACK_INSTALL_CMAKE_PROJECTS=$BUILD/src/app;Lurenta;ALL;/;$BUILD/packaging;Lurenta;ALL;/")
fi
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" "${projects[@]}" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack"; }
shopt -s nullglob
debs=("$WORK"/out/lurenta_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one lurenta_*.deb, found ${#debs[@]}"
DEB=${debs[0]}
echo "package: $(basename "$DEB")"

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' >"$WORK/contents"
for path in \
  /usr/bin/lurenta \
  /usr/share/applications/$ID.desktop \
  /usr/share/metainfo/$ID.metainfo.xml \
  /usr/share/icons/hicolor/32x32/apps/$ID.png \
  /usr/share/icons/hicolor/256x256/apps/$ID.png \
  /usr/share/man/man1/lurenta.1.gz \
  /usr/share/doc/lurenta/changelog.gz \
  /usr/share/doc/lurenta/copyright; do
  grep -qx "$path" "$WORK/contents" || fail "$path missing from the package"
done

[ "$(dpkg-deb -f "$DEB" Package)" = lurenta ] || fail "package name"
[ -n "$(dpkg-deb -f "$DEB" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$DEB" Description)" ] || fail "no description"
depends=$(dpkg-deb -f "$DEB" Depends)
echo "depends: $depends"
# Since Debian 13 a library built with 64-bit time_t carries the suffix t64
# in its package name (libqt6core6t64): the same library under a new name.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libmpfr6 libc6 qt6-qpa-plugins; do
  grep -Eq "(^|[ ,])$lib(t64)?([ ,]|$)" <<<"$depends" || fail "Depends lacks $lib"
done

dpkg-deb -x "$DEB" "$WORK/root"
version=$(dpkg-deb -f "$DEB" Version)
changelog_version=$(zcat "$WORK/root/usr/share/doc/lurenta/changelog.gz" | sed -n '1s/^lurenta (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is '$changelog_version', the package $version"
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$WORK/root/usr/share/doc/lurenta/copyright" || fail "the copyright file is not machine-readable"

# Debian's own check of the package, as a Debian user would run it. lintian
# reports any complaint of appstreamcli validate-tree about the package's
# files as appstream-metadata-validation-failed; the one complaint accepted
# (appstream_check.sh: no homepage) is told apart here, on the same files.
source "$(dirname "$0")/appstream_check.sh"
lintian_options=(--fail-on error,warning)
if ! appstreamcli validate-tree --no-net "$WORK/root/usr" >/dev/null 2>&1; then
  appstream validate-tree "$WORK/root/usr"
  lintian_options+=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian "${lintian_options[@]}" "$DEB" || fail "lintian reports errors or warnings"
file "$WORK/root/usr/bin/lurenta" | grep -q "ELF.*executable" || fail "lurenta is no program"
for size in 32 256; do
  file "$WORK/root/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png" |
    grep -q "PNG image data, $size x $size" || fail "icon ${size}x$size"
done

# The menu runs the Exec line with the package's bin folder on the path;
# the program must come up and keep running until it is closed.
exec_line=$(sed -n 's/^Exec=//p' "$WORK/root/usr/share/applications/$ID.desktop")
[ -n "$exec_line" ] || fail "no Exec line"
PATH="$WORK/root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen $exec_line >"$WORK/run.log" 2>&1 &
PID=$!
sleep 3
kill -0 "$PID" 2>/dev/null || { cat "$WORK/run.log"; fail "'$exec_line' did not keep running"; }
echo "PASS: Debian package"
