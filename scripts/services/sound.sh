#!/usr/bin/env bash
# Starts a PulseAudio server with a null output for the sound tests, in this XDG_RUNTIME_DIR (the
# tests must share it). Installs nothing (scripts/setup.sh does); safe to run again. Without a
# server the game simply has no sound, so a server that will not start is not an error.
set -u

if ! command -v pulseaudio >/dev/null; then
    echo "sound.sh: no pulseaudio; sound tests run without a device" >&2
    exit 0
fi
if ! pactl info >/dev/null 2>&1; then
    # As root PulseAudio wants --system unless told otherwise; a per-run daemon is all tests need.
    pulseaudio -D --exit-idle-time=-1 --disallow-exit --log-target=stderr 2>/dev/null
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
fi
if pactl info >/dev/null 2>&1; then
    pactl list short sinks | grep -q ci_null || pactl load-module module-null-sink sink_name=ci_null >/dev/null
    pactl set-default-sink ci_null
else
    echo "sound.sh: pulseaudio did not start; sound tests run without a device" >&2
fi
exit 0
