#!/usr/bin/env bash
# Speed and memory measurements, one function per area. Each builds what it needs in build-bench/
# (an optimised tree of its own) and prints its figures. Wall times suffer when other work shares
# the cores; the processor times beside them do not.
# Usage: scripts/bench.sh [area ...]   areas: strategy strategy_tables ruin table_zoom soak stats_dialog ui_stall multihand
#        analyse_hand library multipliers
# (none: all of them)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

configure() {
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
}

# The strategy engine for every game: the one-time start-up (the draw tables), `return` with and
# without it, the mean `holds` time over 10,000 random deals, the plain evaluation of every draw
# for comparison, the strategy tables (generating all three, one played over every deal, beside the
# return's plain evaluation of every deal), and peak memory; last, each game's `return` command end
# to end.
bench_strategy() {
    configure
    cmake --build build-bench --target quintaro-bench quintaro-analyze > /dev/null
    echo "== strategy engine =="
    # The first four games, and the library's slowest to make tables for: kicker and wild games.
    for game in jb85 jb96 dw jp ddb96 tdb97 dwnsu; do
        ./build-bench/quintaro-bench "$game"
    done
    echo "quintaro-analyze return GAME, end to end:"
    for game in jb85 jb96 dw jp; do
        /usr/bin/time -f "  $game: %e s wall, %U s user + %S s system, peak memory %M KB" \
            ./build-bench/quintaro-analyze return "$game" > /dev/null
    done
}

# The chance of going broke over 10,000 hands from 10,000 credits at five coins, worked out exactly
# (goal 1 s, aim 0.2 s), next to the plain way: sessions played from the same one-hand outcomes for
# 5 s each, with the sessions and time the plain way would need for the printed precision.
bench_ruin() {
    configure
    cmake --build build-bench --target quintaro-ruin-bench quintaro-analyze > /dev/null
    echo "== ruin: 10,000 hands from 10,000 credits =="
    local game
    for game in jb96 dw; do
        ./build-bench/quintaro-ruin-bench "$game" 10000 10000
    done
    echo "quintaro-analyze ruin GAME 10000 10000, end to end (the return included):"
    for game in jb85 jb96 dw jp; do
        echo "  $game: $({ /usr/bin/time -f "%e s wall, %U s user + %S s system, peak memory %M KB" \
            ./build-bench/quintaro-analyze ruin "$game" 10000 10000; } 2>&1 | tr '\n' ' ')"
    done
}

# Table painting at every listed size: the first frame paints every picture at its size on
# screen, later frames reuse them, and a frame during a drag (a new size each time) draws the last
# size's pictures scaled; a cached and a resize frame at 300 % must stay within 16 ms.
bench_table_zoom() {
    configure
    cmake --build build-bench --target table_zoom_bench > /dev/null
    echo "== table zoom: offscreen frames =="
    QT_QPA_PLATFORM=offscreen ./build-bench/table_zoom_bench
}

# A million hands of each game through the real engine, each under 60 s; a slower game fails the
# script.
bench_soak() {
    configure
    cmake --build build-bench --target quintaro-analyze > /dev/null
    echo "== soak: 1,000,000 hands of each game =="
    local game hands=1000000 goal_seconds=60
    for game in jb85 jb96 dw jp; do
        local start end
        start=$(date +%s.%N)
        ./build-bench/quintaro-analyze soak "$game" "$hands" --seed 2026
        end=$(date +%s.%N)
        awk -v s="$start" -v e="$end" -v g="$game" -v goal="$goal_seconds" 'BEGIN {
            printf "soak %s: %.1f s (goal under %d s)\n", g, e - s, goal
            exit (e - s < goal) ? 0 : 1 }'
    done
    # The same million hands played perfectly (Play Max, the strategy engine's holds, no Double
    # Up): what the game's deal really returns beside the exact return of a full deck.
    echo "== soak with perfect play: 1,000,000 hands of each game =="
    for game in jb85 jb96 dw jp; do
        ./build-bench/quintaro-analyze soak "$game" "$hands" --seed 2026 --perfect-play |
            grep -E "^(game|observed return|standard error|perfect-play return|standard errors from it|hands per second)"
    done
}

# Opening the statistics dialog with a million hands of session history, charts included (goal:
# under 200 ms).
bench_stats_dialog() {
    configure
    cmake --build build-bench --target quintaro-stats-bench > /dev/null
    echo "== statistics dialog with 1,000,000 hands =="
    QT_QPA_PLATFORM=offscreen ./build-bench/quintaro-stats-bench
}

# The longest stall of the window's event loop while a script plays hands at every bet, changes
# game twice and opens the statistics and Game Analysis (goal: 50 ms at most; a longer stall fails
# the script).
bench_ui_stall() {
    configure
    cmake --build build-bench --target quintaro-stall-bench > /dev/null
    echo "== window stalls while playing =="
    QT_QPA_PLATFORM=offscreen ./build-bench/quintaro-stall-bench
}

# A round of 100 hands beside a round of one: the engine's draw and evaluation of every hand
# (goal 2 ms) and a cached repaint of the table at 200 % (goal 16 ms).
bench_multihand() {
    configure
    cmake --build build-bench --target multihand_bench > /dev/null
    echo "== multi-hand: one round of 1 and of 100 hands =="
    QT_QPA_PLATFORM=offscreen ./build-bench/multihand_bench
}

# The Analyse a Hand window on a new hand: the 32 holds and the best hold's final hands on screen
# (goal: median 20 ms), beside `quintaro-analyze holds … --detail` on the same hands, in process
# and as its own process (start-up and draw tables included).
bench_analyse_hand() {
    configure
    cmake --build build-bench --target analyse_hand_bench quintaro-analyze > /dev/null
    echo "== analyse a hand =="
    QT_QPA_PLATFORM=offscreen ./build-bench/analyse_hand_bench
    local hand ms=()
    for hand in "Ac Qd Td 3s 5d" "Jc 4s 4h 7h Td" "As Kd Qh Jc 9s" "2c 3d 8h 9s Kd" "Th Jh Qh Kh 2c"; do
        local start end
        start=$(date +%s%N)
        # shellcheck disable=SC2086  # the hand is five words
        ./build-bench/quintaro-analyze holds jb96 $hand --detail > /dev/null
        end=$(date +%s%N)
        ms+=($(( (end - start) / 1000000 )))
    done
    printf '%s\n' "${ms[@]}" | sort -n | awk '{ a[NR] = $1 } END {
        printf "quintaro-analyze holds jb96 CARDS --detail, own process: median %d ms\n", a[int((NR + 1) / 2)] }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# The game library: each game's return with its family's draw tables ready (goal 0.3 s), beside the
# one-time start-up of those tables; then the whole library listed by `games` from a cold start
# (goal 3 s: one start-up per family), beside the plain way of one process per game.
bench_library() {
    configure
    cmake --build build-bench --target quintaro-bench quintaro-analyze > /dev/null
    echo "== library =="
    local ids
    ids=$(./build-bench/quintaro-analyze games | awk '{ print $1 }')
    for game in $ids; do
        ./build-bench/quintaro-bench "$game" --return-only
    done
    /usr/bin/time -f "games, every return from a cold start: %e s wall, %U s user" \
        ./build-bench/quintaro-analyze games > /dev/null
    local start=$SECONDS
    for game in $ids; do
        ./build-bench/quintaro-analyze return "$game" > /dev/null
    done
    echo "plain: one return process per game: $((SECONDS - start)) s wall (whole seconds)"
}

# Every game's three strategy tables (goal: all three in 5 s, the deals' values included) and the
# check that no table breaks a hand kept whole, over every deal of the game (goal 1 s), beside the
# plain way of one `strategy GAME --tier T` process per table (each making the deals again). The
# check's figure is for all three tables together; the goals hold for wall time on a quiet
# machine: compare the processor times when the cores are shared.
bench_strategy_tables() {
    configure
    cmake --build build-bench --target quintaro-bench quintaro-analyze > /dev/null
    echo "== strategy tables: all three of each game, and the kept-hand check =="
    local ids game
    ids=$(./build-bench/quintaro-analyze games | awk '{ print $1 }')
    for game in $ids; do
        ./build-bench/quintaro-bench "$game" | awk -v g="$game" '
            /table: .*generated/ { tiers = tiers sprintf(" %s %.2f s cpu", $1, $(NF - 2)) }
            /strategy, all three tiers/ { wall = $5 / 1000; cpu = $8 / 1000 }
            /hands kept whole, checked/ { check = $(NF - 5) / 1000 }
            END { printf "%-6s three tables %.2f s wall %.2f s cpu (goal 5 s;%s), kept-hand check %.3f s (goal 1 s)\n",
                  g, wall, cpu, tiers, check }'
        local start=$SECONDS tier
        for tier in beginner standard expert; do
            ./build-bench/quintaro-analyze strategy "$game" --tier "$tier" > /dev/null
        done
        echo "       plain: one process per table: $((SECONDS - start)) s wall (whole seconds)"
    done
}

# Next-hand multipliers: for a game of each kind that offers them, the solve at 3, 5 and 10 lines
# (the worth of a multiplier and both long-run returns; goal 30 s) and the advice for one deal with
# any multipliers (goal 5 ms), a ten-line round drawn and paid in the engine (goal 1 ms), beside
# the plain hold values of a deal.
bench_multipliers() {
    configure
    cmake --build build-bench --target quintaro-bench > /dev/null
    echo "== multipliers =="
    local game
    for game in jb96 bp85 ddb96 tdb97 dw; do
        ./build-bench/quintaro-bench "$game" --multipliers
    done
}

areas=("$@")
[ ${#areas[@]} -eq 0 ] && areas=(strategy strategy_tables ruin table_zoom soak stats_dialog ui_stall multihand analyse_hand library
                                  multipliers)
for area in "${areas[@]}"; do
    "bench_${area}"
done
