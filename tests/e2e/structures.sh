#!/usr/bin/env bash
# Lists and a checklist made with their keys in the running program: Enter goes on with a
# list and ends it on an empty item, Tab moves an item in, Ctrl+Shift+K ticks a box; the
# page saved at Ctrl+Q holds real lists that pandoc reads as lists, where it is installed.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool type --delay 120 'Покупки'
xdotool key --delay 80 Return ctrl+shift+b
xdotool type --delay 120 'хлеб'
xdotool key --delay 80 Return Tab
xdotool type --delay 120 'ржаной'
xdotool key --delay 80 Return shift+Tab
xdotool type --delay 120 'молоко'
xdotool key --delay 80 Return Return ctrl+shift+g
xdotool type --delay 120 'позвонить'
xdotool key --delay 80 ctrl+shift+k Return
xdotool type --delay 120 'написать'
xdotool key --delay 80 Return Return
xdotool type --delay 120 'конец'
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"

text=$("$RTFCONV" --text "$page")
expected=$'Покупки\nхлеб\nржаной\nмолоко\n☑ позвонить\n☐ написать\nконец'
[ "$text" = "$expected" ] || fail "page holds: $text"
grep -qF '\ls1\ilvl0' "$page" || fail "no list item in the page: $(cat "$page")"
grep -qF '\ilvl1' "$page" || fail "Tab made no second level: $(cat "$page")"
grep -qF '{\listtext ' "$page" || fail "no list marker for other readers"
if command -v pandoc >/dev/null; then
    html=$(pandoc -f rtf -t html "$page" | tr -d '\n')
    # pandoc 2.17 starts a new list after a nested one; the items and the nesting are
    # what counts.
    [[ "$html" == *"<ul><li><p>хлеб</p><ul><li><p>ржаной</p></li></ul></li>"* &&
       "$html" == *"<li><p>молоко</p></li></ul><p>☑ позвонить</p><p>☐ написать</p>"* ]] ||
        fail "pandoc reads: $html"
fi
echo "structures: ok"
