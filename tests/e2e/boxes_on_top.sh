#!/usr/bin/env bash
# With "Поверх остальных окон" on, a message box of the program stands above the
# program's own topmost windows; a box hidden under them would leave the program frozen.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
sed -i 's/^IsFul=0/IsFul=1/; s/^Top=0/Top=1/' "$home/plumka.ini"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wait_window > /dev/null || fail "no window"

hex() { printf '0x%x' "$1"; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
position_in_stack() {
    local i=0 id
    for id in $(stacking); do
        [ "$((id))" = "$(($1))" ] && { echo $i; return 0; }
        i=$((i + 1))
    done
    echo -1
}

program_windows=""
for _ in $(seq 1 50); do
    program_windows=$(xdotool search --onlyvisible --name '^Plumka$' || true)
    [ "$(echo "$program_windows" | wc -w)" = 2 ] && break
    sleep 0.2
done
[ "$(echo "$program_windows" | wc -w)" = 2 ] || fail "expected the skin and the text window"

# The exit save fails on a read-only page: the message box opens.
chmod 0444 "$page"
text_win=""
for w in $program_windows; do
    size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
    [ "$size" != "420x400" ] && text_win=$w
done
xdotool windowactivate --sync "$text_win" 2>/dev/null || xdotool windowfocus --sync "$text_win"
# An edited page must be saved at exit, which the read-only file refuses.
xdotool type --delay 100 'x'
xdotool key --delay 50 ctrl+q
box=$(wait_window 'Ошибка') || fail "no message box"
top_of_program=-1
for _ in $(seq 1 50); do
    top_of_program=-1
    for w in $program_windows; do
        p=$(position_in_stack "$w")
        [ "$p" -gt "$top_of_program" ] && top_of_program=$p
    done
    box_at=$(position_in_stack "$box")
    [ "$box_at" -gt "$top_of_program" ] && break
    sleep 0.2
done
[ "$box_at" -gt "$top_of_program" ] ||
    fail "the message box is under the program's windows (stack position $box_at, program's highest $top_of_program: $(stacking))"

xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
chmod 0644 "$page"
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Ошибка$' > /dev/null 2>&1 || break
    sleep 0.2
done
xdotool windowactivate --sync "$text_win" 2>/dev/null || xdotool windowfocus --sync "$text_win"
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "the program did not end once the page could be saved"
trap - EXIT
echo "boxes_on_top: ok"
