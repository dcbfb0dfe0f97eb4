#!/usr/bin/env bash
# Installs what is missing (Debian 12 or 13, as root; apt runs only when a
# package is missing), then configures and builds into build/.
#   setup.sh          what building and running the program needs
#   setup.sh --test   the test tools on top
# Package names follow the distribution's defaults (clang, libclang-rt-dev),
# so no version is pinned here.
set -euo pipefail
cd "$(dirname "$0")/.."

with_tests=false
[ "${1:-}" = "--test" ] && with_tests=true

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgif-dev libmpfr-dev
  fonts-dejavu-core fontconfig
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
)
# A virtual screen only where there is no display to start the program on.
if $with_tests || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }; then
  packages+=(xvfb xauth)
fi
if $with_tests; then
  packages+=(
    xdotool openbox x11-utils wmctrl xclip imagemagick poppler-utils librsvg2-bin
    sway grim wtype qt6-wayland
    libbenchmark-dev libgtest-dev
    clang libclang-rt-dev
    desktop-file-utils appstream dpkg-dev file lintian
    tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user
    libmpfr-dev:arm64 libgmp-dev:arm64 libmpfr-dev:armhf libgmp-dev:armhf
    chromium firefox-esr webkit2gtk-driver locales ca-certificates
  )
  # The browser tests' driver comes from the npm registry; a node that is
  # not Debian's brings its own npm, which Debian's would conflict with.
  command -v npm >/dev/null || packages+=(nodejs npm)
fi

source scripts/install_missing.sh
install_missing "${packages[@]}"
# WebKitGTK takes the page's language from the locale: the browser tests
# open the page in German and in English.
if $with_tests; then generate_locales de_DE.UTF-8 en_US.UTF-8; fi

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
tests=OFF
$with_tests && tests=ON
cmake --preset default -DLURENTA_WERROR="$werror" \
  -DLURENTA_TESTS="$tests" -DLURENTA_BENCHMARKS="$tests" >/dev/null
cmake --build build -j"$(nproc)"
