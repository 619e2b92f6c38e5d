#!/usr/bin/env bash
# The print queue the printing tests use, and nothing of it left behind:
#   cups.sh start QUEUE DIR   starts cupsd when it is not running and adds QUEUE, a Debian PDF
#                             printer, when it is missing; DIR notes which of the two it did
#   cups.sh stop QUEUE DIR    undoes what start noted: deletes the queue it added, stops the
#                             cupsd it started; a scheduler or queue that was already there stays
# The system's default printer is never changed (the tests name QUEUE in PRINTER and LPDEST for
# their own processes). Installs nothing (scripts/setup.sh test does); needs root or sudo to
# start or stop cupsd and to add or delete the queue.
set -euo pipefail

usage() { echo "usage: cups.sh start|stop QUEUE DIR" >&2; exit 2; }
[ $# -eq 3 ] || usage
queue=$2
dir=$(realpath -m "$3")
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

scheduler_running() {
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]
}

case "$1" in
start)
    mkdir -p "$dir"
    if ! scheduler_running; then
        "${as_root[@]}" cupsd
        for _ in $(seq 100); do
            scheduler_running && break
            sleep 0.1
        done
        scheduler_running || { echo "cups.sh: cupsd did not start" >&2; exit 1; }
        # The only cupsd now running is the one just started.
        pgrep -xo cupsd > "$dir/cupsd.pid"
    fi
    if ! lpstat -v "$queue" >/dev/null 2>&1; then
        "${as_root[@]}" lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E \
            -D "Quintaro test printer"
        touch "$dir/queue-added"
    fi
    ;;
stop)
    if [ -e "$dir/queue-added" ]; then
        "${as_root[@]}" lpadmin -x "$queue" || true
        rm -f "$dir/queue-added"
    fi
    if [ -s "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        rm -f "$dir/cupsd.pid"
        if [ "$(ps -o comm= -p "$pid" 2>/dev/null)" = cupsd ]; then
            "${as_root[@]}" kill "$pid"
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || exit 0
                sleep 0.1
            done
            echo "cups.sh: cupsd ($pid) did not stop" >&2
            exit 1
        fi
    fi
    ;;
*) usage ;;
esac
