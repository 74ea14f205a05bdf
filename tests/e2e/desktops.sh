#!/usr/bin/env bash
# Framed mode under another window manager than openbox (run-in-x.sh starts the one the
# test names): both windows at their stored places and taken as ordinary windows, the text
# window still shown while another program is active, --show bringing it forward with no
# window left demanding attention, and the stored place the same after each of three
# starts and after Ctrl+S twice.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"

# Sets skin_win and text_win, the skin window being the one of the skin's size.
find_windows() {
    skin_win="" text_win=""
    for w in $(xdotool search --onlyvisible --name '^Plumka$'); do
        size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
        if [ "$size" = "420x400" ]; then skin_win=$w; else text_win=$w; fi
    done
    [ -n "$skin_win" ] && [ -n "$text_win" ]
}
at_places() {
    find_windows && [ "$(window_xy "$skin_win")" = "200,100" ] &&
        [ "$(window_xy "$text_win")" = "218,156" ]
}
places() { echo "skin at $(window_xy "$skin_win"), text at $(window_xy "$text_win")"; }
shown() {
    xwininfo -id "$1" | grep -q IsViewable && xprop -id "$1" WM_STATE | grep -q Normal &&
        ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN
}

for start in 1 2 3; do
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    wait_window > /dev/null || fail "no window at start $start"
    until_true at_places 10 || fail "start $start: $(places)"
    if [ $start = 1 ]; then
        # Another program, active, beside the windows.
        xmessage -geometry +900+500 "другая программа" & other=$!
        other_win=$(wait_named xmessage 10) || fail "no other program"
        xdotool windowactivate "$other_win" 2>/dev/null || true
        until_true "xprop -root _NET_ACTIVE_WINDOW | grep -qi $(printf '0x%x' "$other_win")" 10 ||
            fail "the other program never became active"
        sleep 1
        shown "$text_win" || fail "text window hidden while another program is active: $(xprop -id "$text_win" WM_STATE _NET_WM_STATE | tr '\n' ' ')"
        shown "$skin_win" || fail "skin window hidden while another program is active"
        # Asked for from outside, the program comes forward with nothing left asking for
        # attention (KWin marked the frame raised with the text).
        PLUMKA_HOME=$home "$PLUMKA" --show
        until_true "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $text_win ]" 10 ||
            fail "--show did not give the text window the keyboard"
        sleep 1
        for w in "$skin_win" "$text_win"; do
            xprop -id "$w" _NET_WM_STATE | grep -q DEMANDS_ATTENTION && fail "a window still demands attention after --show"
        done
        kill $other 2>/dev/null || true
        # Text-only mode and back: the pair where it was.
        xdotool windowactivate --sync "$text_win" 2>/dev/null || true
        xdotool key --delay 50 ctrl+s
        until_true "[ -z \"\$(xdotool search --onlyvisible --name '^Plumka\$' | grep -x $skin_win)\" ]" 10 || fail "skin window stayed after Ctrl+S"
        xdotool key --delay 50 ctrl+s
        until_true at_places 10 || fail "after Ctrl+S twice: $(places)"
    fi
    # Ordinary windows of their own: no utility type, standing over nothing.
    for w in "$skin_win" "$text_win"; do
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL || fail "type: $(xprop -id "$w" _NET_WM_WINDOW_TYPE)"
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q UTILITY && fail "a utility window"
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' && fail "stands over another window"
    done
    xdotool windowactivate --sync "$text_win" 2>/dev/null || true
    xdotool key --delay 50 ctrl+q
    wait_exit $pid || fail "did not quit at start $start"
    grep -q $'^ProgramLeft=3000\r$' "$home/plumka.ini" && grep -q $'^ProgramTop=1500\r$' "$home/plumka.ini" ||
        fail "start $start stored $(grep -a Program "$home/plumka.ini" | tr -d '\r' | tr '\n' ' ')"
done
echo "desktops ($E2E_WM): ok"
