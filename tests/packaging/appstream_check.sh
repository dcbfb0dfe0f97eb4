# Sourced by the packaging tests, which define fail.
# appstream <command> <arguments>...: appstreamcli passes, or its only
# complaint is url-homepage-missing. The program has no homepage yet, and
# AppStream has no way to say so; appstreamcli 1.0 (Debian 13) warns about
# that, 0.16 (Debian 12) does not. Any other warning or error fails.
appstream() {
  local out issues
  if out=$(appstreamcli "$@" --no-net --explain 2>&1); then echo "$out"; return 0; fi
  echo "$out"
  # Issue lines (indented in validate-tree) read "<E|W|I|P>: <component>:<line>: <tag> ...".
  issues=$(awk '/^ *[EW]: / {print $3}' <<<"$out" | sort -u)
  [ "$issues" = url-homepage-missing ] || fail "appstreamcli $1"
}
