#!/usr/bin/env bash
# Unsaved text survives a kill: type, let the journal take it, SIGKILL the program, start
# it again and answer the question; "Нет" throws the text away instead. Losing the X
# display saves the page and the settings.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"

QUESTION='Plumka - Восстановление'

# Journals live in the state folder, never among the pages.
journals() { find "$XDG_STATE_HOME" -name '.*.journal' | sort; }
# Waits up to 60 s until a journal gives back text containing $1.
wait_journal_with() {
    local deadline=$((SECONDS + 60)) j
    while [ $SECONDS -lt $deadline ]; do
        for j in $(journals); do
            "$RTFCONV" --journal "$j" 2>/dev/null | grep -qF -- "$1" && return 0
        done
        sleep 0.2
    done
    for j in $(journals); do echo "journal $j holds: $("$RTFCONV" --journal "$j" 2>&1)" >&2; done
    return 1
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
start() { PLUMKA_HOME=$home "$PLUMKA" & pid=$!; }
quit() {
    local win
    win=$(wait_named Plumka 30) || fail "no text window to quit"
    focus "$win"
    xdotool key --delay 50 ctrl+q
    wait_exit $pid || fail "Ctrl+Q did not end the program"
}
page_text() { "$RTFCONV" --text "$page"; }

# Nothing of a failed run may hold the test's output open: the program and the second
# X server go with the script.
pid="" xvfb_pid=""
trap 'kill -KILL $pid $xvfb_pid 2>/dev/null || true' EXIT

home=$(new_home "$PLUMKA")
IFS=$'\n'
page="$home/Главная страница.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$page"
printf '%s' '{\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset204 MS Sans Serif;}}\viewkind4\uc1\pard\f0\fs17 \b \'"'"'e6\'"'"'e8\'"'"'f0\b0 .\par }' > "$page"
original=$(md5sum < "$page")

# 1. Typed text reaches the journal while the page file stays as it was; then a kill.
start
win=$(wait_named Plumka 30) || fail "text window did not appear"
focus "$win"
xdotool key ctrl+End
xdotool type --delay 40 ' typed before the kill 17'
wait_journal_with 'typed before the kill 17' || fail "no journal with the typed text: $(journals)"
[ "$(md5sum < "$page")" = "$original" ] || fail "the journal changed the page file"
[ -z "$(find "$home" -maxdepth 1 -name '*.rtf' ! -name 'Главная страница.rtf')" ] || fail "a journal looks like a page"
[ -z "$(find "$home" -name '*.journal')" ] || fail "a journal in the program folder"
kill -KILL $pid
wait $pid 2>/dev/null || true

# 2. The next start asks; "Да" puts the text back, unsaved until the exit saves it.
start
q=$(wait_named "$QUESTION" 30) || fail "no recovery question after the kill"
[ "$(md5sum < "$page")" = "$original" ] || fail "the page changed before the answer"
focus "$q"
xdotool key Return
quit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[[ "$(page_text)" == *"жир. typed before the kill 17"* ]] || fail "recovered page holds: $(page_text)"
grep -qF "\\b \\u1078\\'e6\\u1080\\'e8\\u1088\\'f0\\b0" "$page" || fail "formatting lost: $(cat "$page")"
[ -z "$(journals)" ] || fail "journal left after a clean exit: $(journals)"

# 3. "Нет" discards the journal; the page stays as saved.
saved=$(md5sum < "$page")
start
win=$(wait_named Plumka 30) || fail "text window did not appear"
focus "$win"
xdotool key ctrl+End
xdotool type --delay 40 ' unwanted words'
wait_journal_with 'unwanted words' || fail "no journal for the second text"
kill -KILL $pid
wait $pid 2>/dev/null || true
start
q=$(wait_named "$QUESTION" 30) || fail "no recovery question the second time"
focus "$q"
xdotool key Escape
quit
[[ "$(page_text)" != *"unwanted words"* ]] || fail "discarded text came back: $(page_text)"
[ -z "$(journals)" ] || fail "journal left after Нет: $(journals)"

# 4. The display dies under the program: page and settings are saved, no journal stays.
exec 5< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 30 -u 5 dnum || fail "second X server did not start"
(DISPLAY=:$dnum openbox >/dev/null 2>&1 &)
# As on a desktop, the window manager is up before the program starts.
# A second window manager starting beside a busy test run has taken over 20 s.
DISPLAY=:$dnum wait_window_manager 60 || fail "no window manager on the second display"
DISPLAY=:$dnum PLUMKA_HOME=$home "$PLUMKA" & pid=$!
export DISPLAY_BEFORE=$DISPLAY
export DISPLAY=:$dnum
win=$(wait_named Plumka 30) || fail "no text window on the second display"
focus "$win"
xdotool key ctrl+End
xdotool type --delay 40 ' no display left'
wait_journal_with 'no display left' || fail "typing on the second display did not arrive"
sed -i 's/^ProgramLeft=3000/ProgramLeft=1234/' "$home/plumka.ini"
kill -TERM $xvfb_pid
export DISPLAY=$DISPLAY_BEFORE
wait_exit $pid || { sleep 20; wait_exit $pid; } || fail "program outlived its display"
[[ "$(page_text)" == *"no display left"* ]] || fail "page not saved when the display died (exit status $EXIT_STATUS): $(page_text)"
grep -q $'^ProgramLeft=3000\r$' "$home/plumka.ini" || fail "settings not written when the display died"
[ -z "$(journals)" ] || fail "journal left after the display's end saved the page"
echo "journal: ok"
