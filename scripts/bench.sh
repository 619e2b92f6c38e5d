#!/usr/bin/env bash
# Speed measurements, kept out of the test suite: builds the Release tree in build-release/ and runs
# each measurement section in turn. Prints the figures; a measurement that misses its goal fails
# the script.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARO_TESTS=OFF > /dev/null

# --- Soak: a million hands of each game, under 60 s each -----------------------------------------
bench_soak() {
    cmake --build build-release --target quintaro-analyze
    local game hands=1000000 goal_seconds=60
    for game in jb85 jb96 dw jp; do
        local start end
        start=$(date +%s.%N)
        ./build-release/quintaro-analyze soak "$game" "$hands" --seed 2026
        end=$(date +%s.%N)
        awk -v s="$start" -v e="$end" -v g="$game" -v goal="$goal_seconds" 'BEGIN {
            printf "soak %s: %.1f s (goal under %d s)\n", g, e - s, goal
            exit (e - s < goal) ? 0 : 1 }'
    done
}
# -------------------------------------------------------------------------------------------------

bench_soak
