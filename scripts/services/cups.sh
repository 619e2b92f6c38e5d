#!/usr/bin/env bash
# Starts the print system the printing tests use: cupsd with Debian's PDF printer "PDF" as the
# default printer. Installs nothing (scripts/setup.sh does); safe to run again.
set -euo pipefail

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

if ! lpstat -v PDF >/dev/null 2>&1; then
    "${as_root[@]}" lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E
fi
if [ "$(lpstat -d 2>/dev/null)" != "system default destination: PDF" ]; then
    "${as_root[@]}" lpadmin -d PDF
fi
