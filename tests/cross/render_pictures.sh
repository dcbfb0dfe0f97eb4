#!/usr/bin/env bash
# Renders every case of picture_cases.txt with a lurenta_render binary into
# a folder, one PPM per case, named by the line number:
#   render_pictures.sh RENDER_COMMAND OUT_FOLDER
# RENDER_COMMAND may carry an emulator ("qemu-aarch64 build/lurenta_render").
set -euo pipefail
render=$1
out=$2
cases=$(dirname "$0")/picture_cases.txt
mkdir -p "$out"
n=0
while IFS= read -r line; do
  case $line in '' | '#'*) continue ;; esac
  n=$((n + 1))
  # shellcheck disable=SC2086  # the case's options and the command split on purpose
  $render "$out/case$n.ppm" $line
done < "$cases"
echo "$n pictures rendered into $out"
