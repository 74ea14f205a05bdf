#!/usr/bin/env bash
# Help for real: the skin's help button shows the About box, its "Справка" opens the help
# window on the program folder's plumka.chm, and Escape discards the About box; Escape
# closes the help window, and F1 in the text window opens it.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
cp "$(dirname "$PLUMKA")/plumka.chm" "$home/" || fail "the build made no plumka.chm"
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"

PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window > /dev/null || fail "no window"
sleep 1

# The help button's middle, from the default skin's layout (twips) and the skin at 200,100.
value() { sed -n "${1}p" "$home/Skins/Default/skin.ini" | tr -d '\r' | cut -d= -f2; }
bx=$((200 + ($(value 38) + $(value 36) / 2) / 15))
by=$((100 + ($(value 37) + $(value 35) / 2) / 15))
xdotool mousemove $bx $by click 1
about=$(wait_window 'О программе...') || fail "the help button showed no About box"
[ -n "${E2E_SHOTS:-}" ] && { sleep 0.5; import -window root "$E2E_SHOTS/about.png"; }

# "Справка" sits at 4680,2460 twips (1335 x 375) in a box of 7950 twips, drawn larger
# when the captions need it.
width=$(xwininfo -id "$about" | awk '/Width:/{print $2}')
read -r ax ay <<< "$(window_xy "$about" | tr , ' ')"
hx=$((ax + (4680 + 1335 / 2) * width / 7950))
hy=$((ay + (2460 + 375 / 2) * width / 7950))
xdotool mousemove $hx $hy click 1
helpwin=$(wait_window 'Справка Plumka') || fail "Справка opened no help window"
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/help.png"

xdotool windowactivate --sync "$about" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^О программе\.\.\.$' > /dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^О программе\.\.\.$' > /dev/null 2>&1 && fail "Escape left the About box open"
xwininfo -id "$helpwin" > /dev/null 2>&1 || fail "the help window went with the About box"

text_win=""
for w in $(xdotool search --onlyvisible --name '^Plumka$'); do
    size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
    [ "$size" = "420x400" ] || text_win=$w
done
# Escape closes the help window; F1 typed in the text window opens it again.
xdotool windowactivate --sync "$helpwin" 2>/dev/null || true
xdotool key Escape
until_true '! xwininfo -id "$helpwin" > /dev/null 2>&1' 5 || fail "Escape left the help window open"
xdotool windowactivate --sync "$text_win" 2>/dev/null || true
xdotool key F1
wait_window 'Справка Plumka' > /dev/null || fail "F1 in the text window opened no help window"

xdotool windowactivate --sync "$text_win" 2>/dev/null || true
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "did not quit"
echo "help: ok"
