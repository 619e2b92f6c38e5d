#!/usr/bin/env bash
# Installs what is missing, builds the game, then builds the test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs it headless, with the print system started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_SANITIZE=ON > /dev/null
cmake --build build-sanitize

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/quintaro-runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The sound tests play through a null output when a sound server runs.
bash scripts/services/sound.sh
# The printing tests print on the default printer when there is one: Debian's PDF printer.
bash scripts/services/cups.sh

cd build-sanitize
ctest --output-on-failure -j2
