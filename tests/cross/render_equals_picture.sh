#!/usr/bin/env bash
# The engine's picture equals the window program's: for every case of
# picture_cases.txt, lurenta_render's PPM and `lurenta --picture`'s PNG
# hold the same pixels.
#   render_equals_picture.sh LURENTA LURENTA_RENDER
set -euo pipefail
lurenta=$1
render=$2
cases=$(dirname "$0")/picture_cases.txt
# The engine alone: no Qt library among what the renderer loads.
if ldd "$render" | grep -i 'libqt'; then
  echo "lurenta_render links Qt" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n=0
differ=0
while IFS= read -r line; do
  case $line in '' | '#'*) continue ;; esac
  n=$((n + 1))
  # shellcheck disable=SC2086  # the case's options split on purpose
  "$render" "$work/engine$n.ppm" $line
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$lurenta" --picture "$work/window$n.png" $line
  pixels=$(compare -metric AE "$work/engine$n.ppm" "$work/window$n.png" null: 2>&1 || true)
  if [ "$pixels" != "0" ]; then
    differ=$((differ + 1))
    echo "case $n ($line): $pixels pixels differ"
  fi
done < "$cases"
echo "compared $n pictures: $differ differ"
[ "$n" -gt 0 ] && [ "$differ" -eq 0 ]
