#!/usr/bin/env bash
# Compares two folders of rendered pictures file by file:
#   compare_pictures.sh REFERENCE_FOLDER OTHER_FOLDER
# Prints how many pictures were compared and how many differ; exit status 1
# if any differs or is missing.
set -euo pipefail
compared=0
differ=0
for reference in "$1"/*.ppm; do
  name=$(basename "$reference")
  compared=$((compared + 1))
  if ! cmp -s "$reference" "$2/$name"; then
    differ=$((differ + 1))
    echo "differs: $name"
  fi
done
echo "compared $compared pictures: $differ differ"
[ "$compared" -gt 0 ] && [ "$differ" -eq 0 ]
