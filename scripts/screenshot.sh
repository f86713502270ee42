#!/usr/bin/env bash
# Starts the real program under Xvfb and saves a PNG of its main window.
# usage: screenshot.sh PROGRAM GRABBER OUTPUT_FOLDER
set -euo pipefail
program=$1 grabber=$2 out=$3
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1" & pid=$!
    sleep 4
    "$2" "$3/main-window.png"
    kill $pid; wait $pid 2>/dev/null || true
' _ "$program" "$grabber" "$out"
echo "saved $out/main-window.png"
