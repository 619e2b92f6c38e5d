#!/usr/bin/env bash
# Builds Release in build-bench/ and times the strategy engine for every game: the one-time
# start-up (the draw tables), `return` with and without it, the mean `holds` time over 10,000
# random deals, the plain evaluation of every draw for comparison, and peak memory. Last, each
# game's `return` command end to end with /usr/bin/time (wall seconds, peak memory).
# Wall times suffer when other work shares the cores; the processor times beside them do not.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARO_TESTS=OFF > /dev/null
cmake --build build-bench --target quintaro-bench quintaro-analyze > /dev/null

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for game in jb85 jb96 dw jp; do
    ./build-bench/quintaro-bench "$game"
done
echo "quintaro-analyze return GAME, end to end:"
for game in jb85 jb96 dw jp; do
    /usr/bin/time -f "  $game: %e s wall, %U s user + %S s system, peak memory %M KB" \
        ./build-bench/quintaro-analyze return "$game" > /dev/null
done
