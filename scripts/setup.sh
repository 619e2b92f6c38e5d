#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing:
#   setup.sh          building and playing the game
#   setup.sh test     that, plus the test suite's tools and services
#   setup.sh package  that, plus making and checking the Debian package
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev fonts-dejavu-core
    libqt6opengl6-dev  # Qt Charts' CMake package needs Qt6OpenGL's, which qt6-charts-dev does not pull in
)
# The sanitized suite (linked by lld), the clang fuzz target, the print and sound services the tests start, the
# PDF readers the print tests use, the desktop tools the integration tests call, and the display,
# buses and screen-reader library that read the table as assistive technology does.
test_packages=(
    libgtest-dev clang libclang-rt-14-dev lld
    cups printer-driver-cups-pdf cups-ipp-utils poppler-utils
    pulseaudio pulseaudio-utils
    xdg-utils desktop-file-utils libfile-mimeinfo-perl shared-mime-info
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool
)
package_packages=(dpkg-dev lintian appstream)

packages=("${build_packages[@]}")
case "${1:-}" in
    "") ;;
    test) packages+=("${test_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    *) echo "usage: setup.sh [test|package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
