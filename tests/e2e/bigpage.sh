#!/usr/bin/env bash
# A big page: the window shows at once, Ctrl+Q or SIGTERM while the page is still coming
# in end the program at once and leave the page file as it was, keys typed while a page
# comes in end up in it, and the end of a page shown in parts is reached and edited.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

# A page of $2 short lines.
big_page() {
    { printf '%s\r\n' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard'
      head -n "$2" < <(yes 'a short line of a long list\par')
      printf '}\r\n'; } > "$1"
}

# 1, 2. Ended while a page of some 40 MB comes in, by Ctrl+Q and by SIGTERM.
for how in ctrl+q TERM; do
    text_only_home "$PLUMKA"
    big_page "$page" 1300000
    before=$(md5sum < "$page")
    # The lock file of the running copy stays behind by design (the kernel lock is on it).
    files=$(ls -A "$home"; echo .plumka.lock)
    files=$(sort -u <<< "$files")
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    win=$(wait_window) || fail "$how: the window did not appear while the page came in"
    if [ $how = TERM ]; then
        kill -TERM $pid
    else
        xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null || true
        xdotool key --delay 50 ctrl+q
    fi
    wait_exit $pid || fail "$how did not end the program while the page came in"
    [ "$(md5sum < "$page")" = "$before" ] || fail "$how: the page file changed"
    [ "$(ls -A "$home" | sort -u)" = "$files" ] || fail "$how: files appeared: $(ls -A "$home")"
    grep -q $'^OpenPage='"$page"$'\r$' "$home/plumka.ini" || fail "$how: the page is not the stored one"
done

# 3. While a page of some 40 MB comes in and is laid out, the program answers a second start
#    every second; a switch by a second start meanwhile is made, and SIGTERM (after it, or
#    instead of it) ends the program. The big page stays as it was.
for run in "1 switch" "6 switch" "6 stay"; do
    read -r at what <<< "$run"
    text_only_home "$PLUMKA"
    big_page "$page" 1300000
    before=$(md5sum < "$page")
    other="$home/Другая.rtf"
    printf '%s' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Другая\par}' > "$other"
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    wait_window > /dev/null || fail "the window did not appear while the page came in"
    for i in $(seq 1 $at); do
        sleep 1
        PLUMKA_HOME=$home timeout 10 "$PLUMKA" --show ||
            fail "a second start got no answer $i s after the start"
    done
    expected=$page
    if [ $what = switch ]; then
        PLUMKA_HOME=$home timeout 10 "$PLUMKA" "$other" || fail "the switch after $at s got no answer"
        expected=$other
        sleep 1
    fi
    kill -TERM $pid
    wait_exit $pid || fail "SIGTERM did not end the program ($run)"
    [ "$(md5sum < "$page")" = "$before" ] || fail "the big page changed ($run)"
    grep -q $'^OpenPage='"$expected"$'\r$' "$home/plumka.ini" ||
        fail "the page at the end is not $expected ($run): $(grep OpenPage "$home/plumka.ini")"
done

# 4. What is typed while a page of some 2 MB comes in is in it after the quit.
text_only_home "$PLUMKA"
big_page "$page" 70000
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "the window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool type --delay 20 'keptword '
sleep 5
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
head -c 400 "$page" | grep -q 'keptword a short line' || fail "the keys typed while loading are not in the page: $(head -c 400 "$page")"
# 5. A page taller than one part (the part made small for the test): Ctrl+End reaches its
#    last line, and a word typed there is saved with the whole page.
text_only_home "$PLUMKA"
big_page "$page" 70000
PLUMKA_PART_LINES=20000 PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "the window did not appear (page in parts)"
sleep 5
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --delay 50 ctrl+End
sleep 2
xdotool type --delay 20 'lastword'
sleep 1
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program (page in parts)"
tail -c 200 "$page" | grep -q 'lastword' || fail "the word typed at the end is not in the page: $(tail -c 200 "$page")"
lines=$(grep -o 'a short line of a long list' "$page" | wc -l)
[ "$lines" = 70000 ] || fail "the page in parts was saved with $lines lines of 70000"
echo "bigpage: ok"
