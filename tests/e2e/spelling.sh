#!/usr/bin/env bash
# The spelling check with the system's dictionaries: a misspelt word at the top of the page
# is underlined in red; a right click on it, Down and Enter put the first correction in its
# place, and the red line goes; the check item at the end of the menu turns the check off
# and plumka.conf keeps that. Without dictionaries the program starts and saves as ever.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"
[ -r /usr/share/hunspell/ru_RU.dic ] || { echo "spelling: skipped, hunspell-ru is not installed"; exit 0; }

pid=""
trap 'kill -KILL $pid 2>/dev/null || true; rm -f /tmp/e2e-spell-$$.png' EXIT
text_only_home "$PLUMKA"
# "Здраствуйте, мир" (the correction is "Здравствуйте"), in a font large enough to hit.
printf '%s' '{\rtf1\ansi\deff0{\fonttbl{\f0 DejaVu Sans;}}\f0\fs28 \u1047?\u1076?\u1088?\u1072?\u1089?\u1090?\u1074?\u1091?\u1081?\u1090?\u1077?, \u1084?\u1080?\u1088?\par}' > "$page"

# Reddish pixels in the text window: the wavy line (smoothed, so pink at its edges).
red_pixels() {
    import -window "$win" /tmp/e2e-spell-$$.png 2>/dev/null || { echo 0; return; }
    convert /tmp/e2e-spell-$$.png -fx '(r - g > 0.25 && r - b > 0.25) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
right_click_word() {
    xdotool mousemove --window "$win" 25 12
    xdotool click 3
    sleep 0.5
}

PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear"
focus "$win"
until_true '[ "$(red_pixels)" -gt 5 ]' 30 || fail "the misspelt word got no red line"

right_click_word
xdotool key Down Return
until_true '[ "$(red_pixels)" -eq 0 ]' 10 || fail "the red line stayed after the correction"

# Up from the top of the menu reaches its last item, the check.
right_click_word
xdotool key Up Return
until_true 'grep -q "Check=false" "$home/plumka.conf" 2>/dev/null' 10 || fail "plumka.conf does not keep the check off"
focus "$win"
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program"
text=$("$RTFCONV" --text "$page")
[ "$text" = "Здравствуйте, мир" ] || fail "the page holds '$text'"
[ "$(wc -l < "$home/plumka.ini")" -eq 26 ] || fail "plumka.ini is not 26 lines"
grep -q "Spell\|Check" "$home/plumka.ini" && fail "plumka.ini took our own setting"

# Without dictionaries.
rm -f "$home/plumka.conf"
PLUMKA_DICTIONARIES=$home/none PLUMKA_HOME=$home "$PLUMKA" & pid=$!
win=$(wait_window) || fail "text window did not appear without dictionaries"
focus "$win"
xdotool key End
xdotool type --delay 30 ' ok'
sleep 1
[ "$(red_pixels)" -eq 0 ] || fail "a red line without dictionaries"
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "Ctrl+Q did not end the program without dictionaries"
text=$("$RTFCONV" --text "$page")
[ "$text" = "Здравствуйте, мир ok" ] || fail "without dictionaries the page holds '$text'"
[ ! -e "$home/plumka.conf" ] || fail "plumka.conf written without a change"
trap - EXIT
rm -f /tmp/e2e-spell-$$.png
echo "spelling: ok"
