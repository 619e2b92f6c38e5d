#!/usr/bin/env bash
# Speed measurements, one function per area; each builds what it needs in build-bench/ (an
# optimised tree of its own) and prints its figures. Usage: scripts/bench.sh [area ...]
# (no area: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."

configure() {
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
}

# Table painting at every listed size: the first frame paints every picture at its size on
# screen, later frames reuse them; a cached frame at 300 % must stay within 16 ms.
bench_table_zoom() {
    configure
    cmake --build build-bench --target table_zoom_bench > /dev/null
    echo "== table zoom: offscreen frames =="
    QT_QPA_PLATFORM=offscreen ./build-bench/table_zoom_bench
}

areas=("$@")
[ ${#areas[@]} -eq 0 ] && areas=(table_zoom)
for area in "${areas[@]}"; do
    "bench_${area}"
done
