#!/usr/bin/env bash
# Speed goals, measured on a Release build in build-bench/. Each function below times one part of
# the game and prints its figures. Wall times suffer when other work shares the cores; the
# processor times beside them do not.
set -euo pipefail
cd "$(dirname "$0")/.."

# The strategy engine for every game: the one-time start-up (the draw tables), `return` with and
# without it, the mean `holds` time over 10,000 random deals, the plain evaluation of every draw
# for comparison, and peak memory. Last, each game's `return` command end to end with
# /usr/bin/time (wall seconds, peak memory).
bench_strategy() {
    cmake --build build-bench --target quintaro-bench quintaro-analyze > /dev/null
    for game in jb85 jb96 dw jp; do
        ./build-bench/quintaro-bench "$game"
    done
    echo "quintaro-analyze return GAME, end to end:"
    for game in jb85 jb96 dw jp; do
        /usr/bin/time -f "  $game: %e s wall, %U s user + %S s system, peak memory %M KB" \
            ./build-bench/quintaro-analyze return "$game" > /dev/null
    done
}

# The statistics dialog opening with a 1,000,000-hand session, charts included (goal: under 200 ms).
bench_stats_dialog() {
    cmake --build build-bench --target quintaro-stats-bench > /dev/null
    QT_QPA_PLATFORM=offscreen ./build-bench/quintaro-stats-bench
}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARO_TESTS=OFF > /dev/null
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
bench_strategy
bench_stats_dialog
