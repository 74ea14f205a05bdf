#!/usr/bin/env bash
# Framed mode for real: the skin window shows with its outline cut out, and dragging it
# by its drag area carries the text window along while the button is still held.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"

home=$(new_home "$PLUMKA")
skin=$home/Skins/Default
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"

pixel_of() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
screen_pixel() { import -window root -crop "1x1+$1+$2" +repage /tmp/e2e-px.png && pixel_of /tmp/e2e-px.png 0 0; }

before_root=$(screen_pixel 202 102)
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window > /dev/null || fail "no window"
sleep 1
skin_win="" text_win=""
for w in $(xdotool search --onlyvisible --name '^Plumka$'); do
    size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
    if [ "$size" = "420x400" ]; then skin_win=$w; else text_win=$w; fi
done
[ -n "$skin_win" ] && [ -n "$text_win" ] || fail "expected the skin and the text window"
[ "$(window_xy "$skin_win")" = "200,100" ] || fail "skin window at $(window_xy "$skin_win")"
[ "$(window_xy "$text_win")" = "218,156" ] || fail "text window at $(window_xy "$text_win"), not at the offset"

# Outside the outline the desktop shows through; inside, the skin's picture.
[ "$(pixel_of "$skin/main.bmp" 2 2)" = "srgb(255,255,255)" ] || fail "default skin changed: pick other pixels"
[ "$(screen_pixel 202 102)" = "$before_root" ] || fail "corner outside the outline is not see-through"
inside=$(pixel_of "$skin/main.bmp" 4 200)
[ "$(screen_pixel 204 300)" = "$inside" ] || fail "frame pixel is $(screen_pixel 204 300), expected $inside"

# Drag by the drag area (a point of it that the outline keeps).
grab_x=$((200 + 60)) grab_y=$((100 + 40))
[ "$(pixel_of "$skin/main.bmp" 60 40)" != "srgb(255,255,255)" ] || fail "grab point is cut away"
xdotool mousemove $grab_x $grab_y
xdotool mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((grab_x + 20 * step)) $((grab_y + 10 * step)); sleep 0.1; done
[ "$(window_xy "$skin_win")" = "300,150" ] || { xdotool mouseup 1; fail "skin window at $(window_xy "$skin_win") during the drag"; }
[ "$(window_xy "$text_win")" = "318,206" ] || { xdotool mouseup 1; fail "text window at $(window_xy "$text_win") during the drag"; }
xdotool mouseup 1
sleep 0.3
[ "$(window_xy "$text_win")" = "318,206" ] || fail "text window at $(window_xy "$text_win") after the drag"

xdotool windowactivate --sync "$text_win" 2>/dev/null || true
xdotool key --delay 50 ctrl+q
wait_exit $pid || fail "did not quit"
grep -q $'^IsFul=1\r$' "$home/plumka.ini" || fail "framed mode not stored"
grep -q $'^ProgramLeft=4500\r$' "$home/plumka.ini" || fail "skin position not stored: $(grep ProgramLeft "$home/plumka.ini")"
echo "framed: ok"
