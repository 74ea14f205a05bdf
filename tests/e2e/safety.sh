#!/usr/bin/env bash
# The real program against what may stand in its folder: an unedited page that holds more
# than the page format keeps, a pipe in the page's place, two launches from sessions with
# different runtime folders, and SIGTERM while start-up shows a message.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

quit() { # window pid
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --delay 50 ctrl+q
    wait_exit "$2" || fail "Ctrl+Q did not end the program"
}

# 1. An unedited page with a picture, a link and a table is byte-identical after start and quit.
text_only_home "$PLUMKA"
printf '%s\r\n' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}' \
    '\pard Text {\field{\*\fldinst HYPERLINK "http://example.com/"}{\fldrslt example}}\par' \
    '\trowd\cellx1000\cellx2000 a\cell b\cell\row' \
    '{\pict\pngblip\picw1\pich1 89504e470d0a1a0a}\par}' > "$page"
before=$(md5sum < "$page")
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
quit "$win" $pid
[ "$(md5sum < "$page")" = "$before" ] || fail "unedited page was rewritten: $(cat "$page")"

# 2. Two launches with different runtime folders: one runs, the other ends at once.
PLUMKA_HOME=$home XDG_RUNTIME_DIR=$(mktemp -d) "$PLUMKA" & pid=$!
win=$(wait_window) || fail "first launch showed no window"
second=0
PLUMKA_HOME=$home XDG_RUNTIME_DIR=$(mktemp -d) timeout 20 "$PLUMKA" || second=$?
[ "$second" = 0 ] || fail "second launch ended with $second (124: it kept running)"
env -u XDG_RUNTIME_DIR PLUMKA_HOME=$home timeout 20 "$PLUMKA" || second=$?
[ "$second" = 0 ] || fail "launch without a runtime folder ended with $second"
kill -0 $pid || fail "first launch ended"
quit "$win" $pid

# 3. A pipe as the page does not block start-up: the main page opens instead.
home=$(new_home "$PLUMKA")
mkfifo "$home/Труба.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$home/Труба.rtf"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "a pipe as the page blocked start-up"
quit "$win" $pid
[ -p "$home/Труба.rtf" ] || fail "the pipe was replaced"
grep -q $'^OpenPage='"$home/Главная страница.rtf"$'\r$' "$home/plumka.ini" || fail "main page not stored"

# 4. SIGTERM while start-up shows its message ends the program.
home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
printf 'BM damaged' > "$home/Skins/Default/main.bmp"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window "Ошибка" > /dev/null || fail "start-up message did not appear"
kill -TERM $pid
wait_exit $pid || fail "SIGTERM during the start-up message did not end the program"
echo "safety: ok"
