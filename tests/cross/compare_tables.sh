#!/usr/bin/env bash
# Compares two tables of arithmetic_tables value by value:
#   compare_tables.sh REFERENCE_TABLE OTHER_TABLE
# Prints how many values were compared and how many differ, with the first
# differences; exit status 1 if any value differs or the tables do not line
# up case for case.
set -euo pipefail

awk -v other="$2" '
  function split_case(line, values,    at) {
    at = index(line, " : ")
    key = substr(line, 1, at - 1)
    return split(substr(line, at + 3), values, " ")
  }
  {
    ++lines
    if ((getline line < other) <= 0) { ++missing; next }
    n = split_case($0, ref); refKey = key
    m = split_case(line, got)
    if (refKey != key || n != m) {
      ++unaligned
      if (shown++ < 10) print "case differs: " $0 "  |  " line
      values += n
      mismatches += n
      next
    }
    values += n
    for (i = 1; i <= n; ++i)
      if (ref[i] != got[i]) {
        ++mismatches
        if (shown++ < 10) print "differs: " refKey " value " i ": " ref[i] " against " got[i]
      }
  }
  END {
    while ((getline line < other) > 0) ++extra
    printf "compared %d values in %d cases: %d mismatches", values, lines, mismatches
    if (missing || extra) printf " (%d cases missing, %d extra)", missing, extra
    printf "\n"
    exit (mismatches || missing || extra || unaligned) ? 1 : 0
  }' "$1"
