#!/usr/bin/env bash
# Builds the game and makes the Debian package build/quintaro_2.0.1_<arch>.deb from its install
# rules (program, help file, readme, .desktop entry, MIME package, icons).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
bash scripts/build.sh
(cd build && cpack -G DEB)
ls build/quintaro_*.deb
