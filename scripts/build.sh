#!/usr/bin/env bash
# Configures and builds the game and its tools into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_TESTS=OFF > /dev/null
cmake --build build
