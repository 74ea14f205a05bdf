#!/usr/bin/env bash
# Run by hand: the real program under Xvfb with a big page (say lines-100mb.rtf of
# tools/speed-pages.py): how long a second start waits for its answer, probed every 0.3 s
# (a process start included), through the load and the layout, after Ctrl+End, keys typed
# at the end, Ctrl+Home and keys typed at the top; then how long SIGTERM takes to end it,
# and whether the typed keys are in the page file.
#   bigpage-answers.sh PLUMKA PAGE.rtf [DISPLAY]
set -uo pipefail
PLUMKA=$1; PAGE=$2; DISP=${3:-:77}
. "$(dirname "$0")/../tests/e2e/lib.sh"
Xvfb $DISP -screen 0 1280x1024x24 >/dev/null 2>&1 & xv=$!
export DISPLAY=$DISP
sleep 1
home=$(new_home "$PLUMKA")
page="$home/Главная страница.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$page"
cp "$PAGE" "$page"
start=$(date +%s.%N)
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window)
probe() { # label seconds
    local until=$(( $(date +%s) + $2 )) worst=0 t0 t1 ms
    while [ $(date +%s) -lt $until ]; do
        t0=$(date +%s%N); PLUMKA_HOME=$home timeout 20 "$PLUMKA" --show >/dev/null 2>&1; t1=$(date +%s%N)
        ms=$(( (t1 - t0) / 1000000 )); [ $ms -gt $worst ] && worst=$ms
        sleep 0.3
    done
    echo "$1: the slowest answer to a second start $worst ms"
}
probe "loading and laying out (0-40 s)" 40
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key ctrl+End
probe "after Ctrl+End (10 s)" 10
xdotool type --delay 100 'abc'
probe "after typing at the end (5 s)" 5
xdotool key ctrl+Home
probe "after Ctrl+Home (10 s)" 10
xdotool type --delay 100 'xyz'
probe "after typing at the top (5 s)" 5
t0=$(date +%s%N); kill -TERM $pid; wait $pid; t1=$(date +%s%N)
echo "SIGTERM ended it after $(( (t1 - t0) / 1000000 )) ms"
head -c 600 "$page" | grep -q xyz && echo "typed at the top: saved" || echo "typed at the top: NOT in the file"
tail -c 300 "$page" | grep -q abc && echo "typed at the end: saved" || echo "typed at the end: NOT in the file"
kill $xv; rm -rf "$home"
