#!/usr/bin/env bash
# Find next and the zoom on the real keyboard: F3 before any search opens the find dialog;
# after a search there, F3 in the text window selects the next match, and the zoom keys
# leave their value in plumka.conf without typing anything into the page.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 cat dog cat dog\\par}' > "$page"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key --delay 50 ctrl+plus ctrl+plus ctrl+minus ctrl+equal
xdotool key --delay 50 F3
find=$(wait_named "Найти...") || fail "F3 with no search opened no find dialog"
xdotool windowactivate --sync "$find" 2>/dev/null || xdotool windowfocus --sync "$find"
xdotool type --delay 60 'dog'
xdotool key --delay 50 Return Escape
until_true "! xdotool search --onlyvisible --name '^Найти\\.\\.\\.\$' > /dev/null 2>&1" 10 \
    || fail "Esc did not close the find dialog"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# The first dog was selected by the search; F3 goes on to the second, which typing replaces.
xdotool key --delay 50 F3
sleep 0.3
xdotool type --delay 60 'Z'
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with $EXIT_STATUS"
grep -q 'cat dog cat Z' "$page" || fail "F3 did not select the next match: $(cat "$page")"
grep -q '^Zoom=125$' "$home/plumka.conf" || fail "the zoom was not kept: $(cat "$home/plumka.conf" 2>&1)"
grep -q "[+=]" "$page" && fail "a zoom key was typed into the page: $(cat "$page")"
echo "page_tools: ok"
