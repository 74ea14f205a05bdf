#!/usr/bin/env bash
# The dialogs under a real window manager: each asks for its own frame (read back from
# the X server), none takes the text window down with it, and the command that opens a
# dialog brings a minimised one back.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
# Above all windows: Qt writes its own hints again as each window joins that layer.
sed -i 's/^Top=0/Top=1/' "$home/plumka.ini"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
text=$(wait_window) || fail "no text window"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/state:/{print $3}'; }
shown() { [ "$(wm_state "$1")" = Normal ] && xwininfo -id "$1" | grep -q IsViewable; }
command_key() { # key: typed into the text window
    xdotool windowactivate --sync "$text" 2>/dev/null || xdotool windowfocus --sync "$text"
    xdotool key --delay 50 "$1"
}
# "functions decorations" of a window's Motif hints, and its first window type.
motif() {
    local v
    v=($(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'))
    echo "$((v[1])) $((v[2]))"
}
wtype() { xprop -id "$1" _NET_WM_WINDOW_TYPE | sed 's/.*= //; s/,.*//'; }
# What the frame's minimise button does, where the window manager draws one anyway.
minimise() {
    xdotool windowminimize "$1" 2>/dev/null || true
    sleep 0.5
}

# Settings: moves, nothing else (4); border and title (2+8); a dialog.
command_key ctrl+o
settings=$(wait_named 'Настройки') || fail "no settings dialog"
[ "$(motif "$settings")" = "4 10" ] || fail "settings dialog hints: $(motif "$settings")"
[ "$(wtype "$settings")" = _NET_WM_WINDOW_TYPE_DIALOG ] || fail "settings type: $(wtype "$settings")"
# It comes straight back; should it not, Ctrl+O brings it.
minimise "$settings"
command_key ctrl+o
until_true "shown $settings" 5 || fail "Ctrl+O left the settings dialog $(wm_state "$settings")"
shown "$text" || fail "minimising the settings dialog took the text window: $(wm_state "$text")"

# The formatting panel: moves and closes (4+32), a toolbar, which the window manager
# gives no minimise button; minimising it anyway leaves the text window on screen.
command_key ctrl+p
panel=$(wait_named 'Панель инструментов') || fail "no formatting panel"
[ "$(motif "$panel")" = "36 10" ] || fail "panel hints: $(motif "$panel")"
[ "$(wtype "$panel")" = _NET_WM_WINDOW_TYPE_TOOLBAR ] || fail "panel type: $(wtype "$panel")"
xprop -id "$panel" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE && fail "the panel can be minimised"
minimise "$panel"
shown "$text" || fail "minimising the panel took the text window: $(wm_state "$text")"

# The find dialog: a closable dialog (4+32, 2+8+16) that no longer stands over the text
# window alone; minimised, it comes back without the text window ever leaving.
command_key ctrl+f
find=$(wait_named 'Найти...') || fail "no find dialog"
[ "$(motif "$find")" = "36 26" ] || fail "find dialog hints: $(motif "$find")"
[ "$(wtype "$find")" = _NET_WM_WINDOW_TYPE_DIALOG ] || fail "find type: $(wtype "$find")"
[ "$(xprop -id "$find" WM_TRANSIENT_FOR | awk '{print $NF}')" != "$(printf '0x%x' "$text")" ] ||
    fail "the find dialog stands over the text window alone"
minimise "$find"
shown "$text" || fail "minimising the find dialog took the text window: $(wm_state "$text")"
until_true "shown $find" 5 || fail "the minimised find dialog stayed $(wm_state "$find")"
command_key ctrl+f
until_true "shown $find" 5 || fail "Ctrl+F left the find dialog $(wm_state "$find")"

kill $pid
echo "dialogs ask for their frames and come back"
