#!/usr/bin/env bash
# A second start brings the running copy back: out of the taskbar (minimised), off the
# screen's edge, out of the tray; it completes the launcher's start-up notification, hands
# over a file to open, and --hide, --toggle and --quit act on the running copy.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

text_only_home "$PLUMKA"
export PLUMKA_HOME=$home
work=$(mktemp -d)
trap 'kill "${tray_pid:-}" "${xev_pid:-}" 2>/dev/null || true' EXIT

# The launcher's notification goes to the root window as client messages.
xev -root -event property > "$work/xev.log" 2>&1 & xev_pid=$!

"$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
iconic() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
second() {
    local status=0
    timeout 10 "$PLUMKA" "$@" || status=$?
    [ "$status" = 0 ] || fail "second start '$*' ended with $status"
    kill -0 $pid || fail "the running copy ended after '$*'"
}

# Minimised: the second start de-iconifies it and gives it the focus.
xdotool windowminimize --sync "$win"
until_true iconic 10 || fail "the window did not minimise"
DESKTOP_STARTUP_ID="plumka-e2e-42_TIME0" second
until_true '! iconic' 10 || fail "a second start left the window minimised"
until_true '[ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]' 10 ||
    fail "the text window did not get the focus"
until_true 'grep -q _NET_STARTUP_INFO_BEGIN "$work/xev.log"' 10 ||
    fail "the start-up notification was not completed"

# Pushed off every screen: back where it can be grabbed.
xdotool windowmove --sync "$win" -3000 -3000 2>/dev/null || xdotool windowmove "$win" -3000 -3000
second
until_true '[ "$(window_xy "$win" | cut -d, -f1)" -ge 0 ] && [ "$(window_xy "$win" | cut -d, -f2)" -ge 0 ]' 10 ||
    fail "the window stayed off screen at $(window_xy "$win")"

# Hidden in the tray by a command, shown by the next plain start, toggled twice.
trayer --SetDockType true --SetPartialStrut true --edge bottom --align right \
    --widthtype request --height 24 >/dev/null 2>&1 & tray_pid=$!
until_true 'xdotool search --name "^panel$" >/dev/null 2>&1' || fail "trayer did not start"
sleep 1
shown() { xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null | grep -qx "$win"; }
second --hide
until_true '! shown' 10 || fail "--hide left the window on screen"
second
until_true shown 10 || fail "a second start did not bring the window out of the tray"
second --toggle
until_true '! shown' 10 || fail "--toggle did not hide the shown window"
second --toggle
until_true shown 10 || fail "--toggle did not show the hidden window"

# A file given to a second start becomes the current page, found from the caller's folder.
printf '%s' '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard Из файла\par}' > "$work/Чужая.rtf"
(cd "$work" && second Чужая.rtf)
second --quit
wait_exit $pid || fail "--quit did not end the running copy"
[ "$EXIT_STATUS" = 0 ] || fail "the running copy ended with $EXIT_STATUS"
grep -q $'^OpenPage='"$work/Чужая.rtf"$'\r$' "$home/plumka.ini" ||
    fail "the handed file is not the stored page: $(grep OpenPage "$home/plumka.ini")"

# With no copy running, --quit and --hide start nothing.
status=0
timeout 10 "$PLUMKA" --quit || status=$?
[ "$status" = 0 ] || fail "--quit without a running copy ended with $status"
! xdotool search --onlyvisible --name '^Plumka$' >/dev/null 2>&1 || fail "--quit started a copy"
echo "second_start: ok"
