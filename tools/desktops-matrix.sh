#!/usr/bin/env bash
# Framed mode under several window managers and scales, measured by hand:
#   tools/desktops-matrix.sh [PLUMKA] [STARTS]
# For each window manager (openbox, kwin_x11, i3, icewm, fluxbox) at scales 1 and 2 (on a
# screen of 1280x800 times the scale), STARTS starts (5 by default) into one program
# folder, each with Ctrl+S twice and an active other program; prints how many starts had
# the pair at its stored place (skin and text window together), kept that place after
# Ctrl+S twice, kept the text window shown while the other program was active, and stored
# the place unchanged at Ctrl+Q.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
PLUMKA=${1:-$root/build/bin/plumka}
STARTS=${2:-5}
export e2e=$root/tests/e2e

one_manager() {
    local scale=$1 placed=0 toggled=0 shown=0 stored=0 home pid w skin text other i
    . "$e2e/lib.sh"
    export QT_SCALE_FACTOR=$scale
    home=$(new_home "$PLUMKA")
    write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
    sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
    xmessage -geometry +$((900 * scale))+$((500 * scale)) other >/dev/null 2>&1 & other=$!
    pair_at_place() {
        skin="" text=""
        for w in $(xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null); do
            case $(window_xy "$w") in
                $((200 * scale)),$((100 * scale))) skin=$w;;
                $((218 * scale)),$((156 * scale))) text=$w;;
            esac
        done
        [ -n "$skin" ] && [ -n "$text" ]
    }
    for i in $(seq 1 "$STARTS"); do
        PLUMKA_HOME=$home "$PLUMKA" >/dev/null 2>&1 & pid=$!
        wait_window >/dev/null 2>&1
        if until_true pair_at_place 5; then placed=$((placed + 1)); fi
        xdotool windowactivate "$(xdotool search --name '^xmessage$' | head -1)" 2>/dev/null
        sleep 1
        if [ -n "$text" ] && xprop -id "$text" WM_STATE 2>/dev/null | grep -q Normal &&
            ! xprop -id "$text" _NET_WM_STATE | grep -q HIDDEN; then shown=$((shown + 1)); fi
        PLUMKA_HOME=$home "$PLUMKA" --show >/dev/null 2>&1; sleep 0.5
        xdotool key --delay 50 ctrl+s; sleep 0.7; xdotool key --delay 50 ctrl+s
        if until_true pair_at_place 5; then toggled=$((toggled + 1)); fi
        [ -n "$text" ] && xdotool windowactivate --sync "$text" 2>/dev/null
        xdotool key --delay 50 ctrl+q
        wait_exit "$pid" || kill "$pid"
        grep -q $'^ProgramLeft=3000\r$' "$home/plumka.ini" && grep -q $'^ProgramTop=1500\r$' "$home/plumka.ini" &&
            stored=$((stored + 1))
        sed -i 's/^ProgramLeft=.*/ProgramLeft=3000\r/; s/^ProgramTop=.*/ProgramTop=1500\r/' "$home/plumka.ini"
    done
    kill $other 2>/dev/null
    echo "placed $placed/$STARTS, after Ctrl+S $toggled/$STARTS, shown beside another program $shown/$STARTS, stored $stored/$STARTS"
}

for wm in openbox kwin_x11 "i3 -c $e2e/i3.conf" icewm fluxbox; do
    for scale in 1 2; do
        printf '%-10s x%s: ' "${wm%% *}" "$scale"
        E2E_WM=$wm E2E_SCREEN=$((1280 * scale))x$((800 * scale))x24 PLUMKA=$PLUMKA STARTS=$STARTS \
            timeout 300 bash "$e2e/run-in-x.sh" bash -c "$(declare -f one_manager); one_manager $scale" 2>/dev/null | tail -1
    done
done
