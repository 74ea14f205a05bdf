#!/usr/bin/env bash
# Start on a crafted settings file, type, quit with Ctrl+Q, check the page and the 26
# settings lines; then check that a second start leaves the first alone.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
# A page with a bold word, as the Windows rich edit control writes it.
printf '%s' '{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset204 MS Sans Serif;}}\viewkind4\uc1\pard\f0\fs17 \b \'"'"'e6\'"'"'e8\'"'"'f0\b0 .\par }' > "$page"

PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
[ "$(window_xy "$win")" = "200,100" ] || fail "text window at $(window_xy "$win"), expected 200,100"

xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# The page opens at its top; the new text goes after the bold word.
xdotool key --delay 50 ctrl+End
xdotool type --delay 150 'Привет, Plumka 42'
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"

text=$("$RTFCONV" --text "$page")
[[ "$text" == *"Привет, Plumka 42"* ]] || fail "page holds: $text"
[ "$(wc -l < "$home/plumka.ini")" = 26 ] || fail "settings file has $(wc -l < "$home/plumka.ini") lines"
[ "$(grep -c $'\r$' "$home/plumka.ini")" = 26 ] || fail "settings lines do not all end in CR LF"
grep -q $'^ProgramLeft=3000\r$' "$home/plumka.ini" || fail "position not kept: $(grep Program "$home/plumka.ini")"
grep -q $'^OpenPage='"$page"$'\r$' "$home/plumka.ini" || fail "page path not kept"

# Second start while the first runs: ends at once with 0, touches nothing.
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear on the second run"
before=$(cd "$home" && md5sum plumka.ini "Главная страница.rtf")
windows_before=$(xdotool search --name '^Plumka$' | wc -l)
start=$(date +%s%N)
second=0
PLUMKA_HOME=$home timeout 10 "$PLUMKA" || second=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" = 0 ] || fail "second start ended with $second"
[ "$elapsed_ms" -lt 5000 ] || fail "second start took ${elapsed_ms} ms"
[ "$(xdotool search --name '^Plumka$' | wc -l)" = "$windows_before" ] || fail "second start made windows"
[ "$(cd "$home" && md5sum plumka.ini "Главная страница.rtf")" = "$before" ] || fail "second start touched files"
kill -0 $pid || fail "first instance ended"

# Closing the text window is a way out too; the text and its bold word survive restarts.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --delay 50 alt+F4
wait_exit $pid || fail "closing the text window did not end the program"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "no window after restart"
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "restart did not quit"
[[ "$("$RTFCONV" --text "$page")" == *"Привет, Plumka 42"* ]] || fail "text lost across restart"
[[ "$("$RTFCONV" --text "$page")" == *"жир."* ]] || fail "the page's own text was lost"
grep -qF "\\b \\u1078\\'e6\\u1080\\'e8\\u1088\\'f0\\b0" "$page" || fail "bold formatting lost: $(cat "$page")"
echo "startup_exit: ok"
