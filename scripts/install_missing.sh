#!/usr/bin/env bash
# install_missing PACKAGE...: installs those of the Debian packages that are
# not installed yet (as root); apt runs only when one is missing. A package
# for another processor (libmpfr-dev:arm64) first adds that architecture to
# dpkg, so that apt fetches its package lists.
# Sourced by the scripts that set up a machine.
install_missing() {
  local missing=() p arch
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  for p in "${missing[@]}"; do
    arch=${p#*:}
    [ "$arch" = "$p" ] && continue
    [ "$arch" = "$(dpkg --print-architecture)" ] && continue
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  done
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# generate_locales NAME...: makes the locales (de_DE.UTF-8) that are not
# there yet (as root; package locales).
generate_locales() {
  local name missing=()
  for name in "$@"; do
    # locale -a names them in its own spelling: de_DE.utf8.
    locale -a | grep -qix "${name%%.*}.utf-\?8" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  for name in "${missing[@]}"; do
    grep -q "^$name UTF-8" /etc/locale.gen || echo "$name UTF-8" >> /etc/locale.gen
  done
  echo "Generating locales: ${missing[*]}"
  locale-gen >/dev/null
}
