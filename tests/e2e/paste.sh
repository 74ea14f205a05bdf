#!/usr/bin/env bash
# Pasting when no program owns the clipboard (nothing copied yet in this display): the
# paste keys, Shift+Insert and a middle click paste nothing, and the program goes on.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool type --delay 20 'before '
xdotool key --delay 50 ctrl+v shift+Insert
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --sync $((X + 20)) $((Y + 20)) click 2
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool type --delay 20 'after'
sleep 0.5
kill -0 $pid 2>/dev/null || fail "the program ended on a paste with nothing to paste"
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with $EXIT_STATUS"
grep -q 'before after' "$page" || fail "the typed text is not in the page: $(cat "$page")"
echo "paste: ok"
