#!/usr/bin/env bash
# Speed goals, measured on a Release build in build-bench/. Each block below times one part of the
# game and prints its figures; wall times suffer when other work shares the cores.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINTARO_TESTS=OFF > /dev/null
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# --- Statistics dialog: opening with a 1,000,000-hand session, charts included (goal: under 200 ms).
cmake --build build-bench --target quintaro-stats-bench > /dev/null
QT_QPA_PLATFORM=offscreen ./build-bench/quintaro-stats-bench
# --- end of the statistics dialog block
