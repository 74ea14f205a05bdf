#!/usr/bin/env bash
# Framed mode at twice the scale (QT_SCALE_FACTOR=2 on a 2560x1600 screen): the skin is
# drawn at twice its size with its outline cut exactly where the doubled picture has the
# key colour, the text window sits at the doubled offset, the stored place (twips of the
# logical screen) stays the same over three starts, and a pair stored below the screen
# comes onto it together.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"
export QT_SCALE_FACTOR=2
# A desktop colour that the default skin does not use.
xsetroot -solid '#00ff00'

home=$(new_home "$PLUMKA")
skin=$home/Skins/Default
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
[ "$(convert "$skin/main.bmp" -fill black +opaque '#00ff00' -format '%[fx:mean]' info:)" = 0 ] ||
    fail "the default skin uses the desktop's colour: pick another"
shots=$(mktemp -d)

find_windows() {
    skin_win="" text_win=""
    for w in $(xdotool search --onlyvisible --name '^Plumka$'); do
        size=$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
        case $size in 840x800) skin_win=$w;; 640x656) text_win=$w;; esac
    done
    [ -n "$skin_win" ] && [ -n "$text_win" ]
}
# The skin at $1,$2 (device pixels), the text window at the doubled offset (18,56).
at() { find_windows && [ "$(window_xy "$skin_win")" = "$1,$2" ] && [ "$(window_xy "$text_win")" = "$(($1 + 36)),$(($2 + 112))" ]; }
places() { echo "$(for w in $(xdotool search --onlyvisible --name '^Plumka$'); do printf '%s ' "$(window_xy "$w")/$(xwininfo -id "$w" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')"; done)"; }
quit() {
    xdotool windowactivate --sync "$text_win" 2>/dev/null || true
    xdotool key --delay 50 ctrl+q
    wait_exit $pid || fail "did not quit"
}
stored() { grep -a '^Program' "$home/plumka.ini" | tr -d '\r' | tr '\n' ' '; }

for start in 1 2 3; do
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    wait_window > /dev/null || fail "no window at start $start"
    until_true "at 400 200" 10 || fail "start $start: $(places)"
    if [ $start = 1 ]; then
        sleep 0.5
        # Where the desktop shows through the skin, against where the doubled picture has
        # the key colour; the text window's rectangle left out of both.
        import -window root -crop 840x800+400+200 +repage "$shots/shot.png"
        hide_text=(-fill black -draw "rectangle 36,112 675,767")
        convert "$shots/shot.png" -fill white -opaque '#00ff00' -fill black +opaque white "${hide_text[@]}" "$shots/cut.png"
        convert "$skin/main.bmp" -sample 200% -fill black +opaque white "${hide_text[@]}" "$shots/key.png"
        differ=$(compare -metric AE "$shots/cut.png" "$shots/key.png" null: 2>&1 || true)
        [ "$differ" = 0 ] || fail "the outline differs from the doubled picture's in $differ pixels"
        # The picture itself, doubled without smoothing: each pixel becomes four alike.
        for p in "4 200" "60 40" "150 380"; do
            set -- $p
            want=$(convert "$skin/main.bmp" -format "%[pixel:p{$1,$2}]" info:)
            for d in "0 0" "1 0" "0 1" "1 1"; do
                set -- $p $d
                got=$(convert "$shots/shot.png" -format "%[pixel:p{$(($1 * 2 + $3)),$(($2 * 2 + $4))}]" info:)
                [ "$got" = "$want" ] || fail "pixel $1,$2 of the skin shows $got at +$3,+$4, not $want"
            done
        done
    fi
    quit
    [ "$(stored)" = "ProgramLeft=3000 ProgramTop=1500 " ] || fail "start $start stored $(stored)"
done

# Stored below the bottom of the logical screen (800 px high): the whole skin comes onto
# it, the text window with it.
sed -i 's/^ProgramTop=1500/ProgramTop=18000/' "$home/plumka.ini"
PLUMKA_HOME=$home "$PLUMKA" & pid=$!
wait_window > /dev/null || fail "no window"
until_true "at 400 800" 10 || fail "stored below the screen: $(places)"
quit
[ "$(stored)" = "ProgramLeft=3000 ProgramTop=6000 " ] || fail "stored $(stored)"
rm -rf "$shots"
echo "scale: ok"
