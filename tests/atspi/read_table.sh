#!/usr/bin/env bash
# The table as a screen reader sees it: starts the game under Xvfb with its own session bus and
# accessibility bus, adds credits and deals with the keyboard, checks that the deal is announced
# as a screen reader is told it, then reads the tree over AT-SPI and checks that the five cards are
# listed with their names. Exits 77 (skipped) with a message where the display or the buses cannot
# start. Usage: tests/atspi/read_table.sh path/to/quintaro
# Packages: xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool.
set -uo pipefail
game=${1:?path to the quintaro program}
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb > /dev/null || skip "Xvfb is not installed"
command -v dbus-launch > /dev/null || skip "dbus-launch (dbus-x11) is not installed"
command -v xdotool > /dev/null || skip "xdotool is not installed"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"
/usr/bin/python3 -c "import pyatspi" 2> /dev/null || skip "python3-pyatspi is not installed"

work=$(mktemp -d)
# Every process this run starts carries this mark, the buses' own children too (the accessibility
# bus, the registry it starts on demand, which outlive their parents by a moment), so the cleanup
# ends exactly these and waits until they are gone.
export QUINTARO_ATSPI_RUN=$work
pids=()
marked() {
    grep -lsxzF "QUINTARO_ATSPI_RUN=$work" /proc/[0-9]*/environ | cut -d/ -f3
}
cleanup() {
    export -n QUINTARO_ATSPI_RUN  # the tools below must not carry the mark
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2> /dev/null; done
    # A process that is exiting no longer shows its mark: wait for each one seen to be gone.
    local seen="" left signal=TERM
    for try in $(seq 60); do
        seen="$seen $(marked)"
        left=""
        for p in $seen; do kill -0 "$p" 2> /dev/null && left="$left $p"; done
        [ -z "$left" ] && break
        [ "$try" -lt 50 ] || signal=KILL
        kill -s "$signal" $left 2> /dev/null
        sleep 0.1
    done
    [ -z "$left" ] || echo "read_table.sh: processes left running:$left" >&2
    wait 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the user's is touched: settings, data and runtime files live in the temp folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[MainWindow]\nFirstTime=False\n[Options]\nLoadLastGame=False\nSoundEffects=False\nDoubleUp=False\n' \
    > "$XDG_CONFIG_HOME/Quintaro.ini"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

eval "$(dbus-launch --sh-syntax)" || skip "the session bus did not start"
pids+=("$DBUS_SESSION_BUS_PID")
"$launcher" --launch-immediately > "$work/atspi.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1 ||
    skip "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" > "$work/game.log" 2>&1 &
pids+=($!)
# The table's window ("Quintaro - [untitled]"), not the splash ("Quintaro") before it; slow under
# the sanitizers.
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quintaro - ' | head -n1)
[ -n "$window" ] || { echo "FAILED: the game's window did not appear"; cat "$work/game.log"; exit 1; }
sleep 1  # the table takes the focus
xdotool windowfocus --sync "$window" 2> /dev/null
/usr/bin/python3 "$here/read_table.py" dealt dollar p
