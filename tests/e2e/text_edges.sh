#!/usr/bin/env bash
# With scroll bars off the text control reaches past the window's edges; what the user
# types must still show whole: a long line wraps inside the right edge, and the last typed
# line stands inside the bottom edge.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"

# Waits until the window's ink satisfies the awk condition on $1..$6; prints the ink.
wait_ink() {
    local cond=$1 ink=""
    for _ in $(seq 1 100); do
        ink=$(window_ink "$win") || true
        if [ -n "$ink" ] && echo "$ink" | awk "{ exit !($cond) }"; then echo "$ink"; return 0; fi
        sleep 0.2
    done
    echo "$ink"
    return 1
}

xdotool type --delay 30 "$(printf 'W%.0s' $(seq 1 60))"
ink=$(wait_ink '$5 >= 3') || fail "the long line did not wrap into three rows: $ink"
read -r w h right bottom bands bw <<< "$ink"
[ "$right" -le $((w - 3)) ] || fail "a long line runs under the right edge (ink at column $right of $w)"

xdotool key Return
for _ in $(seq 1 14); do xdotool type --delay 30 'I'; xdotool key Return; done
xdotool type --delay 30 'WWWWWWWWWW'
# The last line is the wide band at the bottom, with blank rows below it in the window.
ink=$(wait_ink '$6 >= 80 && $4 <= $2 - 3') ||
    fail "the last typed line is not whole inside the window (width height right bottom bands lastWidth: $ink)"

xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
trap - EXIT
echo "text_edges: ok"
