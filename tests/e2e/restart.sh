#!/usr/bin/env bash
# A start right after the running copy was told to quit, or was killed, shows its window:
# it waits for the ending copy to let go of the folder instead of giving up on it.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
export PLUMKA_HOME=$home

# Prints the visible text window of process $1, waiting up to 10 s for it.
window_of() {
    local deadline=$((SECONDS + 10)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --pid "$1" --name '^Plumka$' 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

"$PLUMKA" & pid=$!
window_of $pid > /dev/null || fail "the first start showed no window"
for round in 1 2 3 4; do
    for how in quit kill; do
        if [ $how = quit ]; then
            "$PLUMKA" --quit || fail "round $round: --quit ended with $?"
        else
            kill -9 $pid
        fi
        # At once: the old copy is still ending.
        "$PLUMKA" & next=$!
        wait_exit $pid || fail "round $round, $how: the old copy did not end"
        window_of $next > /dev/null ||
            fail "round $round, $how: the start right after showed no window"
        pid=$next
    done
done
"$PLUMKA" --quit || fail "the last --quit ended with $?"
wait_exit $pid || fail "the last copy did not end"
[ "$EXIT_STATUS" = 0 ] || fail "the last copy ended with $EXIT_STATUS"
echo "restart: ok"
