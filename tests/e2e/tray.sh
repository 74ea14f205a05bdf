#!/usr/bin/env bash
# The notification area for real, with trayer as the panel. Without a panel, a program set
# to start in the tray shows its windows, and hides once a panel has come up. With one,
# it starts with no window and its icon docked; a click brings back the skin and text
# windows at their places; Ctrl+T hides them again; a panel that dies gives the windows
# back; the icon's menu ends the program, writing the page and the settings.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
sed -i -e 's/^IsFul=0/IsFul=1/' -e 's/^ToTray=0/ToTray=1/' "$home/plumka.ini"

tray_pid=""
start_panel() {
    trayer --SetDockType true --SetPartialStrut true --edge bottom --align right \
        --widthtype request --height 24 >/dev/null 2>&1 &
    tray_pid=$!
}
stop_panel() { kill "$tray_pid" 2>/dev/null || true; wait "$tray_pid" 2>/dev/null || true; }
trap stop_panel EXIT

visible_count() { xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null | wc -l; }
# The program's windows as the X server sees them, for a failure's message.
window_list() {
    local w
    for w in $(xdotool search --pid "$pid" 2>/dev/null); do
        xwininfo -id "$w" | awk -v w="$w" '/xwininfo: Window id/{n=$0; sub(/.*" */, "", n); t=$0; sub(/^[^"]*"/, "", t); sub(/".*/, "", t)}
            /Map State:/{m=$3} /Width:/{wd=$2} /Height:/{h=$2} /Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
            END{printf " [%s \"%s\" %s %dx%d+%d+%d]", w, t, m, wd, h, x, y}'
    done
}
# The program's window inside the panel.
icon_window() {
    local panel
    panel=$(xdotool search --name '^panel$' 2>/dev/null | head -1) || return 1
    [ -n "$panel" ] || return 1
    xwininfo -tree -id "$panel" 2>/dev/null | awk '/"Plumka"/{print $1; exit}'
}
docked() { [ -n "$(icon_window)" ]; }
centre_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x+int(w/2), y+int(h/2)}'; }
click_icon() { # button
    local xy
    xy=$(centre_of "$(icon_window)")
    xdotool mousemove --sync ${xy% *} ${xy#* } click "$1"
}
# Both windows shown at the stored places (skin at 200,100, text at its offset).
check_windows() {
    until_true '[ "$(visible_count)" = 2 ]' || fail "$1: $(visible_count) windows shown, expected the skin and the text window:$(window_list)"
    local skin="" text=""
    for w in $(xdotool search --onlyvisible --name '^Plumka$'); do
        if [ "$(xwininfo -id "$w" | awk '/Width:/{print $2}')" = 420 ]; then skin=$w; else text=$w; fi
    done
    [ -n "$skin" ] && [ -n "$text" ] || fail "$1: expected the skin and the text window"
    until_true '[ "$(window_xy "$text")" = "218,156" ]' || fail "$1: text window at $(window_xy "$text")"
    [ "$(window_xy "$skin")" = "200,100" ] || fail "$1: skin window at $(window_xy "$skin")"
    TEXT_WIN=$text
}
# An edit, so that the way out has a page to write.
type_into_page() {
    xdotool windowactivate --sync "$TEXT_WIN" 2>/dev/null || xdotool windowfocus --sync "$TEXT_WIN"
    xdotool type --delay 80 'tray'
}
hide_with_ctrl_t() {
    xdotool windowactivate --sync "$TEXT_WIN" 2>/dev/null || xdotool windowfocus --sync "$TEXT_WIN"
    xdotool key --delay 50 ctrl+t
    until_true '[ "$(visible_count)" = 0 ] && docked' || fail "$1: Ctrl+T did not hide to the panel"
}
exit_from_menu() {
    local before menu="" geometry
    before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort)
    click_icon 3
    for _ in $(seq 1 200); do
        for w in $(xdotool search --pid "$pid" 2>/dev/null); do
            geometry=$(xwininfo -id "$w" | awk '/Map State:/{m=$3} /Height:/{h=$2} END{print m, h}')
            if [ "${geometry% *}" = IsViewable ] && [ "${geometry#* }" -gt 60 ]; then menu=$w; fi
        done
        [ -n "$menu" ] && break
        sleep 0.1
    done
    [ -n "$menu" ] || fail "$1: the right button opened no menu"
    # "Выход" is the last item.
    local x y w h
    read -r x y w h < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    xdotool mousemove --sync $((x + w / 2)) $((y + h - 12))
    sleep 0.3
    xdotool click 1
    wait_exit "$pid" || fail "$1: Выход did not end the program"
    [ "$EXIT_STATUS" = 0 ] || fail "$1: exit status $EXIT_STATUS"
}
check_written() {
    [ "$page" -nt "$1" ] || fail "$2: the page was not written"
    [ "$home/plumka.ini" -nt "$1" ] || fail "$2: the settings were not written"
    grep -q $'^IsFul=1\r$' "$home/plumka.ini" || fail "$2: framed mode not stored"
    grep -q $'^ToTray=1\r$' "$home/plumka.ini" || fail "$2: start in the tray not stored"
    grep -q $'^ProgramLeft=3000\r$' "$home/plumka.ini" || fail "$2: $(grep ProgramLeft "$home/plumka.ini")"
}

# No panel: the windows show, and hiding waits for a panel.
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
check_windows "start without a panel"
start_panel
until_true 'xdotool search --name "^panel$" >/dev/null 2>&1' || fail "trayer did not start"
hide_with_ctrl_t "panel started later"
click_icon 1
check_windows "click after a late panel"
stamp=$home/stamp1
sleep 1.1; touch "$stamp"; sleep 1.1
type_into_page
hide_with_ctrl_t "second hide"
exit_from_menu "first run"
check_written "$stamp" "first run"

# With the panel: start hidden, click, hide, lose the panel, hide again, quit from the menu.
sleep 1.1; stamp=$home/stamp2; touch "$stamp"; sleep 1.1
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
until_true docked || fail "no icon docked at start"
sleep 0.5
[ "$(visible_count)" = 0 ] || fail "start in the tray shows $(visible_count) windows"
click_icon 1
check_windows "click after starting in the tray"
type_into_page
hide_with_ctrl_t "hide"
stop_panel
check_windows "panel gone"
start_panel
until_true 'xdotool search --name "^panel$" >/dev/null 2>&1' || fail "trayer did not restart"
hide_with_ctrl_t "hide to the new panel"
exit_from_menu "second run"
check_written "$stamp" "second run"
echo "tray: ok"
