#!/usr/bin/env bash
# The installed desktop entry and AppStream file, checked by the tools the
# desktop environments and software centres trust.
#   validate_desktop_files.sh <build dir>
set -euo pipefail
BUILD=$1
ID=de.lurenta.Lurenta
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$WORK/usr" >/dev/null
DESKTOP=$WORK/usr/share/applications/$ID.desktop
METAINFO=$WORK/usr/share/metainfo/$ID.metainfo.xml

# Hints are advice (the entry names both Education and Science on purpose);
# warnings and errors are faults.
out=$(desktop-file-validate "$DESKTOP" 2>&1) || fail "desktop-file-validate: $out"
echo "$out"
if grep -Eq "(warning|error):" <<<"$out"; then fail "desktop-file-validate complains"; fi

source "$(dirname "$0")/appstream_check.sh"
appstream validate "$METAINFO"
# The tree as a whole: the launchable desktop entry and the icon are found
# under the ids the metainfo names.
appstream validate-tree "$WORK/usr"

grep -qx "Exec=lurenta" "$DESKTOP" || fail "the entry does not start lurenta"
grep -qx "Icon=$ID" "$DESKTOP" || fail "the entry names another icon"
grep -qx "Categories=Education;Science;Physics;" "$DESKTOP" || fail "categories"
grep -q "^Comment=.*Quellen" "$DESKTOP" || fail "no German comment"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" ||
  fail "the metainfo does not launch the desktop entry"
echo "PASS: desktop entry and metainfo valid"
