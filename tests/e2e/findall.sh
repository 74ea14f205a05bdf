#!/usr/bin/env bash
# The search across all pages in the real program: among hundreds of pages (a pipe and a
# folder named like pages among them), Ctrl+Shift+F, a query and Enter open the page that
# holds it with the match selected, after saving the open page's unsaved text.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
main="$home/Главная страница.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$main"
printf '{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\pard\\f0 main page\\par}' > "$main"
for i in $(seq -w 1 400); do
    printf '{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\pard\\f0 \\'"'"'ef\\'"'"'f0\\'"'"'e8\\'"'"'ec\\'"'"'e5\\'"'"'f0 %s notes\\par}' \
        "$i" > "$home/Страница $i.rtf"
done
# The word split by formatting, far down its page.
{
    printf '{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\pard\\f0 '
    for i in $(seq 1 200); do printf 'line %s\\par\n' "$i"; done
    printf 'before kanga{\\b roo} after\\par}'
} > "$home/Страница 250.rtf"
mkfifo "$home/Труба.rtf"
mkdir "$home/Папка.rtf"

PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool type --delay 60 'unsaved42 '
xdotool key --delay 50 ctrl+shift+f
find=$(wait_named "Поиск по всем страницам") || fail "Ctrl+Shift+F opened no search window"
# Enter at once: the best match is opened once every page is read.
xdotool type --delay 60 'KANGAROO'
xdotool key --delay 50 Return
until_true "! xdotool search --onlyvisible --name '^Поиск по всем страницам\$' > /dev/null 2>&1" 10 \
    || fail "the search window stayed over the opened page"
# The match is selected in the text window: typing replaces it.
sleep 0.5
xdotool type --delay 60 'Z'
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"

grep -q $'^OpenPage='"$home/Страница 250.rtf"$'\r$' "$home/plumka.ini" \
    || fail "the page with the match was not opened: $(grep OpenPage "$home/plumka.ini")"
grep -qa 'unsaved42' "$main" || fail "the open page's text was not saved before the switch"
# (the letter typed may take the bold of the selection's end: formatting words are left out)
page=$(sed 's/\\b0\? //g' "$home/Страница 250.rtf")
case "$page" in *kanga*) fail "the match was not selected: $page" ;; esac
case "$page" in *"before Z after"*) ;; *) fail "typing did not replace the match: $page" ;; esac
[ -p "$home/Труба.rtf" ] || fail "the pipe was replaced"
[ -d "$home/Папка.rtf" ] || fail "the folder was replaced"
echo "findall: ok"
