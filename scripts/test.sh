#!/usr/bin/env bash
# Installs what is missing, then builds the game, the test suite and the game-file fuzz target with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ (one build: the fuzz
# target needs clang, and clang builds this code faster), starts the sound and print services the
# tests use, runs the fuzzers for half a minute each and the soak of every game, and last the test suite
# headless.
#
# The machine is left as it was found: the sound tests get a private sound server under
# build-sanitize/test-services/ (stopped at the end), and the print tests a queue of Quintaro's own
# that they name for their own processes, deleted at the end when this run added it, with the
# print scheduler stopped again when this run started it; the user's sound server and default
# printer are never touched. The screen-reader test starts its own display and buses and stops every process of
# them before it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each step's start, in seconds from the start of the run, on stderr: where a slow run spends its time.
step() { echo "test.sh: ${SECONDS} s: $*" >&2; }
step "packages"
bash scripts/setup.sh test
step "the sanitized build"

# Line tables are all a sanitizer report needs to name its lines, and cost far less to build than
# full debug information; precompiled headers save the parsing that a clean build repeats most;
# lld links a sanitized test program in a fifth of the time the default linker takes.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DQUINTARO_PCH=ON \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
    -DQUINTARO_SANITIZE=ON -DQUINTARO_FUZZ=ON -DQUINTARO_WERROR=ON > /dev/null
cmake --build build-sanitize

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

root="$PWD"
services="$root/build-sanitize/test-services"
corpus=$(mktemp -d)
print_queue=QuintaroTestPDF
cleanup() {
    bash "$root/scripts/services/sound.sh" stop "$services/sound" || true
    bash "$root/scripts/services/cups.sh" stop "$print_queue" "$services/print" || true
    rm -rf "$corpus"
}
trap cleanup EXIT
bash scripts/services/sound.sh start "$services/sound"
export XDG_RUNTIME_DIR="$services/sound/runtime"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
bash scripts/services/cups.sh start "$print_queue" "$services/print"
export PRINTER="$print_queue" LPDEST="$print_queue"

# The checks below are separate programs, each on one core (a fuzzer's budget is time, so it must
# keep its core), so they run two at a time, the longest first: each writes a log of its own,
# shown whole when it is done, in the order listed, with its time. A failed check fails the script
# once every check has finished.
#
# Each fuzz target runs for half a minute on a copy of its seed corpus: the game file, the saved pay
# tables file and the settings file. A crash, leak, sanitizer report or broken rule fails the script.
fuzz() {  # fuzz TARGET SEEDS [OPTIONS...]
    local target=$1 seeds=$2
    shift 2
    local copy="$corpus/$target"
    mkdir -p "$copy" && cp "$seeds"/* "$copy"/
    ./build-sanitize/"$target" -max_total_time=30 -print_final_stats=1 -artifact_prefix=build-sanitize/"$target"- \
        "$@" "$copy" 2> build-sanitize/"$target".log || { tail -n 60 build-sanitize/"$target".log; return 1; }
    echo "$target:"
    grep -E "^(Done|stat::number_of_executed_units)" build-sanitize/"$target".log
}
# Random play over every game with the model's checks after every step (tests/randomplay); a broken
# rule prints the seed and step that replay it.
random_play() { ./build-sanitize/random_play 50000 --seed 2026; }
# The soak plays 100,000 hands of a game under the sanitizers; a broken rule names its hand and seed.
soak() {  # soak GAME HANDS
    ./build-sanitize/quintaro-analyze soak "$1" "$2" --seed 2026
}
# As many hands played perfectly: the deal is fair when the cards of new deals pass the chi-square
# check and the return lies within 4 standard errors of the exact perfect-play return.
perfect_play_soak() {  # perfect_play_soak GAME
    ./build-sanitize/quintaro-analyze soak "$1" 100000 --seed 2027 --perfect-play |
        grep -E "^(game|observed return|cards chi-square|perfect-play return|standard errors from it|hands per second)"
}
# Prints a soak's report lines and fails unless its return lies within 3 standard errors.
within_three_standard_errors() {
    grep -E "^(game|hands a round|multipliers|observed return|perfect-play return|standard errors from it|hands per second)" |
        awk '{ print }
            /^standard errors from it:/ { found = 1; x = $NF < 0 ? -$NF : $NF; if (x > 3) bad = 1 }
            END { exit (found && !bad) ? 0 : 1 }'
}
# Ten hands a round from one deal, played perfectly, one game of each family: every extra hand's
# rules are checked after each round, and the return lies within 3 standard errors (over rounds).
ten_hand_soak() {  # ten_hand_soak GAME
    ./build-sanitize/quintaro-analyze soak "$1" 30000 --hands 10 --seed 2028 --perfect-play | within_three_standard_errors
}
# Multipliers on LINES lines, played perfectly for 30,000 rounds: each line's pay and the multiplier
# it carries on are checked after every round, and the return lies within 3 standard errors of
# multiplier play's exact return (over batches of rounds, as each round's multipliers come from the
# round before).
multiplier_soak() {  # multiplier_soak GAME LINES
    ./build-sanitize/quintaro-analyze soak "$1" $((30000 * $2)) --hands "$2" --seed 2029 --multipliers --perfect-play |
        within_three_standard_errors
}
# run_two_at_a_time CHECK...: each CHECK is a function and its arguments, as one string.
run_two_at_a_time() {
    local logs="$corpus/checks" i running=0 failed=0 status
    local -a checks=("$@") pids=()
    mkdir -p "$logs"
    for i in "${!checks[@]}"; do
        if [ "$running" -eq 2 ]; then
            wait -n || true  # its status is read below, in order
            running=$((running - 1))
        fi
        # shellcheck disable=SC2086  # the check's words
        (
            start=$SECONDS
            trap 'echo "test.sh: ${checks[i]}: $((SECONDS - start)) s" >&2' EXIT
            ${checks[i]}
        ) > "$logs/$i.log" 2>&1 &
        pids[i]=$!
        running=$((running + 1))
    done
    for i in "${!checks[@]}"; do
        status=0
        wait "${pids[i]}" || status=$?
        cat "$logs/$i.log"
        if [ "$status" -ne 0 ]; then
            echo "test.sh: failed (status $status): ${checks[i]}" >&2
            failed=1
        fi
    done
    return "$failed"
}
step "random play, the soaks and the fuzzers, two at a time"
checks=(
    random_play
    "fuzz game_file_fuzzer tests/fuzz/corpus -max_len=8192 -dict=tests/fuzz/game-file.dict"
    "fuzz pay_tables_file_fuzzer tests/fuzz/corpus-paytables -max_len=8192"
    "fuzz settings_fuzzer tests/fuzz/corpus-settings -max_len=4096"
    "perfect_play_soak jb96" "perfect_play_soak jb85" "perfect_play_soak jp" "perfect_play_soak dw"
    "soak jb85 100000" "soak jb96 100000" "soak dw 100000" "soak jp 100000"
    # A kicker game's rules, in fewer hands: its return is checked by the ten-hand soak.
    "soak ddb96 30000"
    # Two Jokers: a 54-card deck, its cards' chi-square and its own wild hands.
    "soak djp 30000"
    "ten_hand_soak jb96" "ten_hand_soak tob65" "ten_hand_soak ddb96" "ten_hand_soak dw" "ten_hand_soak jp"
    "multiplier_soak jb96 10" "multiplier_soak ddb96 3"
)
run_two_at_a_time "${checks[@]}"

# ctest's summary closes the run. The sound, print, desktop-file and screen-reader tests skip only
# when the machine lacks what they need; this command provides it, so such a skip means a service
# failed.
step "the test suite"
cd build-sanitize
ctest --output-on-failure -j2 | tee ctest.log
if grep -E "(SoundPlayback|QtReportPrinter|DesktopEntry|atspi:ReadTable).*\(Skipped\)" ctest.log; then
    echo "test.sh: the tests above were skipped although this command provides what they need" >&2
    exit 1
fi
step "done"
