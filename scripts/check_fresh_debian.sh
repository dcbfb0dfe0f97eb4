#!/usr/bin/env bash
# Checks the README's commands on a fresh Debian root, as a new user would
# meet them: debootstrap makes a minimal root of the given release from this
# machine's own apt source, a clean clone of the current commit goes into
# it, and each command runs there from a clean clone of its own. Prints each
# command's result and time; exits non-zero when one failed. As root.
#   scripts/check_fresh_debian.sh trixie|bookworm [run] [test]
# Without commands both run, "run" first. "run" starts the program: it must
# come up, keep running, and have installed no test tool. "test" runs the
# suite with CI=true, as CI does.
# The roots live in build-roots/ (ignored by git); each check starts from a
# new one, only downloaded packages are kept between checks. So the cache of
# GMP and MPFR for WebAssembly (~/.cache/lurenta of the root's own /root) is
# empty at first, and "test" builds them as on a new machine.
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$PWD
SUITE=${1:?usage: check_fresh_debian.sh trixie|bookworm [run] [test]}
shift
COMMANDS=("$@")
[ ${#COMMANDS[@]} -gt 0 ] || COMMANDS=(run test)
for c in "${COMMANDS[@]}"; do
  case $c in run | test) ;; *) echo "unknown command: $c" >&2; exit 2 ;; esac
done
[ "$(id -u)" = 0 ] || { echo "needs root (debootstrap, mount, chroot)" >&2; exit 2; }

source scripts/install_missing.sh
install_missing debootstrap debian-archive-keyring git

ROOTS=$REPO/build-roots
ROOT=$ROOTS/$SUITE
CACHE=$ROOTS/apt-cache-$SUITE
LOG=$ROOTS/$SUITE.log
mkdir -p "$CACHE"

# The test tools that "run" must not install.
TEST_TOOLS=(xdotool openbox imagemagick libbenchmark-dev libgtest-dev clang libclang-rt-dev lintian qemu-user)

# The machine's own Debian source: the first deb822 stanza or sources.list
# line that serves the main archive; the security archive beside it.
mirror_uri() {
  local uri
  uri=$(awk '/^URIs:/ {print $2}' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n1)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" {print $2}' /etc/apt/sources.list 2>/dev/null | grep -v security | head -n1)
  echo "${uri:-http://deb.debian.org/debian}"
}
MIRROR=$(mirror_uri)
SECURITY=${MIRROR%/debian}/debian-security

# Nothing may stay mounted in a root that is about to be removed.
assert_unmounted() {
  if grep -q " $ROOT/" /proc/self/mounts; then
    echo "still mounted under $ROOT:" >&2
    grep " $ROOT/" /proc/self/mounts >&2
    exit 1
  fi
}

seconds_since() { echo $(($(date +%s) - $1)); }

make_root() {
  assert_unmounted
  rm -rf --one-file-system "$ROOT"
  echo "== debootstrap $SUITE from $MIRROR"
  local start
  start=$(date +%s)
  # In a mount namespace of its own, so that what debootstrap mounts in the
  # root goes away with it, even when it is interrupted.
  unshare --mount --propagation private \
    debootstrap --variant=minbase --cache-dir="$CACHE" "$SUITE" "$ROOT" "$MIRROR" >>"$LOG" 2>&1 ||
    { tail -n 30 "$LOG"; echo "debootstrap failed" >&2; exit 1; }
  # A fresh install's apt sources: the release, its updates and security.
  rm -f "$ROOT/etc/apt/sources.list"
  cat >"$ROOT/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $MIRROR
Suites: $SUITE $SUITE-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $SECURITY
Suites: $SUITE-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  # This machine's apt settings for reaching its source (a mirror may be a
  # dated snapshot whose Release files have expired).
  if [ -d /etc/apt/apt.conf.d ]; then
    grep -lE 'Check-Valid-Until|Check-Date|Proxy' /etc/apt/apt.conf.d/* 2>/dev/null |
      xargs -r cp -t "$ROOT/etc/apt/apt.conf.d/"
  fi
  # This machine's own certificate authorities (a network that inspects
  # TLS has its own): ca-certificates takes them in when apt installs it,
  # so that the npm registry is reached from the root as from here.
  if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$ROOT/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$ROOT/usr/local/share/ca-certificates/"
    if [ -x "$ROOT/usr/sbin/update-ca-certificates" ]; then
      chroot "$ROOT" update-ca-certificates >/dev/null
    fi
  fi
  echo "   root made in $(seconds_since "$start") s"
}

# clone_into <folder in the root>: a clean clone of the current commit.
clone_into() {
  local dest=$ROOT$1
  rm -rf "$dest"
  git clone --quiet --no-hardlinks "$REPO" "$dest"
  git -C "$dest" checkout --quiet --detach "$(git -C "$REPO" rev-parse HEAD)"
}

# in_root <shell command>: runs the command in the root in a mount namespace
# of its own, with what Xvfb, the sanitizers and the tests need mounted.
# /tmp is this machine's own, as schroot does it, so that Xvfb servers in
# the root and outside it see each other's display locks (X's abstract
# sockets are shared anyway). The trap unmounts them all; leaving the
# namespace would drop them too.
in_root() {
  unshare --mount --propagation private bash -s "$ROOT" "$1" <<'INNER'
set -euo pipefail
ROOT=$1
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"
  done
}
trap cleanup EXIT
mnt() {  # mnt <target> <mount arguments...>
  local target=$ROOT$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}
mnt /proc -t proc proc
mnt /sys -t sysfs sysfs
mnt /dev --bind /dev
mnt /dev/pts --bind /dev/pts
mnt /dev/shm -t tmpfs shm -o mode=1777
mnt /tmp --bind /tmp
mnt /var/cache/apt/archives --bind "$ROOT/../apt-cache-$(basename "$ROOT")"
chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  ${NODE_EXTRA_CA_CERTS:+NODE_EXTRA_CA_CERTS=$NODE_EXTRA_CA_CERTS} \
  bash -c "$2" </dev/null
INNER
}

installed_test_tools() {
  local t
  for t in "${TEST_TOOLS[@]}"; do
    chroot "$ROOT" dpkg-query -W -f='${Status}' "$t" 2>/dev/null | grep -q "install ok installed" && echo "$t"
  done
  return 0
}

# "run": the program is built and started under Xvfb; it must come up and
# still be running 10 s later. Then it is ended, and the root must hold no
# test tool.
check_run() {
  clone_into /root/lurenta-run
  in_root '
    cd /root/lurenta-run
    bash scripts/run.sh &
    pid=$!
    program=/root/lurenta-run/build/src/app/lurenta
    up() { for e in /proc/[0-9]*/exe; do [ "$(readlink "$e" 2>/dev/null)" = "$program" ] && return 0; done; return 1; }
    until up; do kill -0 $pid 2>/dev/null || { wait $pid; echo "run.sh ended before the program started"; exit 1; }; sleep 2; done
    echo "program started; watching it for 10 s"
    sleep 10
    up || { echo "the program did not keep running"; exit 1; }
    for e in /proc/[0-9]*/exe; do [ "$(readlink "$e" 2>/dev/null)" = "$program" ] && kill "$(basename "$(dirname "$e")")"; done
    wait $pid || true
    echo "program ran and was ended"
  ' || return 1
  local tools
  tools=$(installed_test_tools)
  [ -z "$tools" ] || { echo "run.sh installed test tools: $tools"; return 1; }
  echo "no test tool installed"
}

check_test() {
  clone_into /root/lurenta-test
  in_root 'cd /root/lurenta-test && CI=true bash scripts/test.sh'
}

: >"$LOG"
make_root
status=0
summary=()
for c in "${COMMANDS[@]}"; do
  echo "== $SUITE: bash scripts/$c.sh (output in $LOG)"
  start=$(date +%s)
  if "check_$c" >>"$LOG" 2>&1; then result=PASS; else result=FAIL; status=1; fi
  assert_unmounted
  line="$SUITE: bash scripts/$c.sh: $result in $(seconds_since "$start") s"
  summary+=("$line")
  echo "$line"
  [ $result = PASS ] || tail -n 40 "$LOG"
done
echo "== $(grep -oP 'PRETTY_NAME="\K[^"]*' "$ROOT/etc/os-release"), commit $(git rev-parse --short HEAD)"
printf '%s\n' "${summary[@]}"
exit $status
