#!/usr/bin/env bash
# The interface's language for real: under a German locale (Plumka has no German) the
# windows speak English, F1 opens the English help, and the settings file keeps its
# Russian values; plumka.conf's choice of Russian wins over a locale that gives English.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
cp "$(dirname "$PLUMKA")/plumka_en.chm" "$home/" || fail "the build made no plumka_en.chm"

# Starts the program with the locale variables given, the others unset; sets `pid`, `text`.
start() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" PLUMKA_HOME="$home" "$PLUMKA" & pid=$!
    text=$(wait_window) || fail "no text window ($*)"
}
key() {
    xdotool windowactivate --sync "$text" 2>/dev/null || xdotool windowfocus --sync "$text"
    xdotool key --delay 50 "$1"
}
quit() {
    key ctrl+q
    wait_exit $pid || fail "did not quit"
}

start LANG=de_DE.UTF-8
key ctrl+o
settings=$(wait_named 'Settings') || fail "the settings dialog is not in English"
xdotool windowactivate --sync "$settings" 2>/dev/null || true
xdotool key Return
until_true '! xwininfo -id "$settings" | grep -q IsViewable' 5 || fail "Yes left the dialog open"
key F1
wait_named 'Plumka Help' > /dev/null || fail "F1 opened no English help"
quit
grep -q '^TaskName=Нет задания' "$home/plumka.ini" || fail "the settings file's task name was translated"
[ -f "$home/Главная страница.rtf" ] || fail "the main page's file name changed"

# A locale the machine has: the window titles reach the X server in its encoding.
printf '[Interface]\nLanguage=ru\n' > "$home/plumka.conf"
start LC_ALL=C.UTF-8
key ctrl+o
wait_named 'Настройки' > /dev/null || fail "plumka.conf's Russian did not win over the locale"
quit
echo "language: ok"
