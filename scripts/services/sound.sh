#!/usr/bin/env bash
# A private PulseAudio server for the sound tests, never the user's:
#   sound.sh start DIR   starts it with DIR/runtime as its XDG_RUNTIME_DIR and DIR/home as its
#                        HOME, a null output as its only sink; the tests reach it through
#                        PULSE_SERVER=unix:DIR/runtime/pulse/native
#   sound.sh stop DIR    stops it
# Installs nothing (scripts/setup.sh test does).
set -euo pipefail

usage() { echo "usage: sound.sh start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
dir=$(realpath -m "$2")
private=(env XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" PULSE_SERVER="unix:$dir/runtime/pulse/native")

running() { "${private[@]}" pactl info >/dev/null 2>&1; }

case "$1" in
start)
    running && exit 0
    mkdir -p -m 700 "$dir/runtime" "$dir/home"
    # -n: no default.pa, so nothing of the user's configuration is loaded; as root PulseAudio asks
    # for --system unless it runs like this, once, for one purpose.
    "${private[@]}" pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$dir/pulseaudio.log" \
        --load="module-null-sink sink_name=quintaro_tests_null" --load="module-native-protocol-unix" \
        2>/dev/null || true
    for _ in $(seq 50); do
        running && exit 0
        sleep 0.1
    done
    echo "sound.sh: the private sound server did not start (see $dir/pulseaudio.log)" >&2
    exit 1
    ;;
stop)
    running && "${private[@]}" pactl exit
    for _ in $(seq 50); do
        running || exit 0
        sleep 0.1
    done
    echo "sound.sh: the private sound server did not stop" >&2
    exit 1
    ;;
*) usage ;;
esac
