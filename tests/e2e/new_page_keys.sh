#!/usr/bin/env bash
# Keys typed at once after a new page is made all reach it. In framed mode the page menu of
# the skin's page button makes the page, the input box closes, a click goes into the text
# window and a word follows at a quick typist's pace (90 ms a key). A page switch from the
# same menu comes first. Rounds in Latin and in
# Cyrillic: on a quiet desktop; with the window manager held (a busy desktop, where it
# moves the focus seconds late); with the program held as well (busy when Enter comes, so
# that the window system still sends the word to the input box). Every word must be whole
# in its saved page.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"

# xdotool types Cyrillic under a UTF-8 locale; with the Russian layout loaded it types it
# without remapping keys, which the program would otherwise read back late and wrong.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

wm=""
for p in $(pgrep -x openbox || true); do
    if { tr '\0' '\n' < /proc/$p/environ; } 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then wm=$p; fi
done
[ -n "$wm" ] || fail "no window manager of this display found"
pid=""
trap 'kill -CONT $wm $pid 2>/dev/null || true; kill -KILL $pid 2>/dev/null || true; setxkbmap us 2>/dev/null || true' EXIT

home=$(new_home "$PLUMKA")
main_page="$home/Главная страница.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$main_page"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
rtf() { printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Sans;}}\\pard\\f0\\fs20 %s\\par }' "$1"; }
rtf 'main' > "$main_page"
rtf 'first' > "$home/Дела.rtf"
rtf 'second' > "$home/Notes.rtf"

PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_named Plumka 60 > /dev/null || fail "no window"
skin_win="" text_win=""
for _ in $(seq 1 150); do
    for w in $(xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null || true); do
        size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
        if [ "$size" = "420x400" ]; then skin_win=$w; else text_win=$w; fi
    done
    [ -n "$skin_win" ] && [ -n "$text_win" ] && break
    sleep 0.2
done
[ -n "$skin_win" ] && [ -n "$text_win" ] || fail "expected the skin and the text window: $(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "$(xdotool getwindowname $w) $(xwininfo -id $w | grep -E "Width|Height" | tr -s " " | tr "\n" " ")"; done)"
[ "$(window_xy "$skin_win")" = "200,100" ] || fail "skin window at $(window_xy "$skin_win")"
# The page button of the default skin, and a point inside the text window.
list_x=$((200 + 374)) list_y=$((100 + 71))
text_x=$((218 + 60)) text_y=$((156 + 60))

visible_windows() { xdotool search --onlyvisible --class '^plumka$' 2>/dev/null | wc -l; }

# One round: the page menu from the skin's button, its new-page entry (second from the
# end), the name in the input box and Enter, a click into the text, the word at once.
# $3 holds nothing, the window manager ("wm") or both it and the program ("both") from just
# before Enter until the word is typed.
new_page_and_type() {
    local name=$1 word=$2 hold=$3 box
    xdotool mousemove $list_x $list_y click 1
    until_true '[ "$(visible_windows)" -ge 3 ]' 20 || fail "the page menu did not open"
    xdotool key Up Up Return
    box=$(wait_named 'Добавление страницы' 20) || fail "no input box for '$name'"
    until_true "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = \"$box\" ]" 20 ||
        fail "the input box did not get the keyboard"
    xdotool type --delay 90 -- "$name"
    case $hold in
        wm) kill -STOP $wm ;;
        both) kill -STOP $wm $pid ;;
    esac
    xdotool key Return
    sleep 0.2
    xdotool mousemove $text_x $text_y click 1
    sleep 0.2
    xdotool type --delay 90 -- "$word"
    sleep 0.3
    kill -CONT $pid $wm
    # The round is over once the box is gone and the program answers again.
    until_true "! xdotool search --onlyvisible --name '^Добавление страницы\$' > /dev/null 2>&1" 30 ||
        fail "the input box for '$name' stayed open"
    sleep 1
}

# A page chosen from the same menu, the window manager held: typed at once, without a
# click, the word goes where the keyboard was left, the skin window of the page button.
xdotool mousemove $list_x $list_y click 1
until_true '[ "$(visible_windows)" -ge 3 ]' 20 || fail "the page menu did not open"
kill -STOP $wm
xdotool key Up Up Up Return
sleep 0.2
xdotool type --delay 90 -- "switchswitch"
sleep 0.3
kill -CONT $wm
sleep 1

names=(Shopping Milk List Покупки Молоко Список)
words=(milkmilk breadbread cheesecheese молоко хлебхлеб сырсыр)
holds=("" wm both "" wm both)
for i in "${!names[@]}"; do
    # The Cyrillic rounds type with the Russian layout.
    [ "$i" = 3 ] && { setxkbmap ru; sleep 2; }
    new_page_and_type "${names[$i]}" "${words[$i]}" "${holds[$i]}"
done
setxkbmap us
sleep 2

xdotool windowactivate --sync "$text_win" 2>/dev/null || xdotool windowfocus --sync "$text_win" || true
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "did not quit"

failed=0
for i in "${!names[@]}"; do
    file="$home/${names[$i]}.rtf"
    [ -f "$file" ] || { echo "page '${names[$i]}' was not saved" >&2; failed=1; continue; }
    got=$("$RTFCONV" --text "$file" | tr -d '\r\n')
    if [ "$got" != "${words[$i]}" ]; then
        echo "page '${names[$i]}' holds '$got', typed '${words[$i]}'" >&2
        failed=1
    fi
done
[ $failed = 0 ] || fail "letters typed right after making a page were lost"
[ "$("$RTFCONV" --text "$main_page" | tr -d '\r\n')" = main ] || fail "the main page changed"
# The page chosen (the last in the menu's order) starts with the word typed after the switch.
switched=0
for page in "Дела:first" "Notes:second"; do
    got=$("$RTFCONV" --text "$home/${page%:*}.rtf" | tr -d '\r\n')
    if [ "$got" = "switchswitch${page##*:}" ]; then
        switched=$((switched + 1))
    elif [ "$got" != "${page##*:}" ]; then
        fail "page ${page%:*} holds '$got'"
    fi
done
[ $switched = 1 ] || fail "the word typed after the page switch was lost"
echo "new_page_keys: ok"
