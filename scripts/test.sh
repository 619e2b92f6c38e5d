#!/usr/bin/env bash
# Installs what is missing, then builds the game and the test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/, starts the sound and print services the tests use,
# runs the game-file fuzzer for a minute, and last the test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_SANITIZE=ON -DQUINTARO_WERROR=ON > /dev/null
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

# The game-file fuzz target, built with clang in build-fuzz/, runs for a minute on a copy of its
# seed corpus; a crash, leak, sanitizer report or broken rule fails the script.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_FUZZ=ON > /dev/null
cmake --build build-fuzz --target game_file_fuzzer
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
./build-fuzz/game_file_fuzzer -max_total_time=60 -max_len=8192 -dict=tests/fuzz/game-file.dict \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$corpus" 2> build-fuzz/fuzz.log \
    || { tail -n 60 build-fuzz/fuzz.log; exit 1; }
grep -E "^(Done|stat::number_of_executed_units)" build-fuzz/fuzz.log

# ctest's summary closes the run.
cd build-sanitize
ctest --output-on-failure -j2
