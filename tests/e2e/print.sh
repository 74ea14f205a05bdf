#!/usr/bin/env bash
# Printing from the formatting panel in the real program: the print support is loaded at
# the first print, not at start, and without printers the page goes to a PDF file named
# after it in the home folder.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
PLUMKA_HOME=$home HOME=$home "$PLUMKA" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(wait_window) || fail "text window did not appear"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool type --delay 30 "Printed line"
! grep -q libQt6PrintSupport /proc/$pid/maps || fail "print support loaded at start"

xdotool key ctrl+p
panel=$(wait_named "Панель инструментов") || fail "the formatting panel did not open"
sleep 0.3
# The print button is the panel's last picture: the right end of what differs from the
# panel's background.
import -window "$panel" "$home/panel.png"
read -r w h x y < <(convert "$home/panel.png" -fuzz 15% -trim -format "%w %h %X %Y\n" info: | tr -d '+')
read -r px py < <(window_xy "$panel" | tr , ' ')
xdotool mousemove $((px + x + w - 8)) $((py + y + h / 2)) click 1
wait_named "Печать" > /dev/null || fail "the print dialog did not open"
xdotool key Return

pdf="$home/Главная страница.pdf"
until_true "[ -s '$pdf' ] && pdftotext '$pdf' - 2>/dev/null | grep -q 'Printed line'" 10 ||
    fail "the page was not printed to $pdf"
grep -q libQt6PrintSupport /proc/$pid/maps || fail "printed without the print module"
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "did not quit"
