#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev libgtest-dev fonts-dejavu-core
    libqt6opengl6-dev  # Qt Charts' CMake package needs Qt6OpenGL's, which qt6-charts-dev does not pull in
    clang libclang-rt-14-dev
    cups printer-driver-cups-pdf cups-ipp-utils poppler-utils
    pulseaudio pulseaudio-utils
    xdg-utils desktop-file-utils libfile-mimeinfo-perl shared-mime-info dpkg-dev
)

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
