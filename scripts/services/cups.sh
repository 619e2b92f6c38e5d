#!/usr/bin/env bash
# The print queue the printing tests use: `cups.sh QUEUE` starts cupsd when it is not running and
# adds QUEUE, a Debian PDF printer, when it is missing. A queue of that name that is already there
# is used as it is; the system's default printer is never changed (the tests name QUEUE in PRINTER
# and LPDEST for their own processes). Installs nothing (scripts/setup.sh test does); needs root or
# sudo to start cupsd or add the queue.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: cups.sh QUEUE" >&2; exit 2; }
queue=$1
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

scheduler_running() {
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]
}

if ! scheduler_running; then
    "${as_root[@]}" cupsd
    for _ in $(seq 100); do
        scheduler_running && break
        sleep 0.1
    done
    scheduler_running || { echo "cups.sh: cupsd did not start" >&2; exit 1; }
fi

if ! lpstat -v "$queue" >/dev/null 2>&1; then
    "${as_root[@]}" lpadmin -p "$queue" -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E \
        -D "Quintaro test printer"
fi
