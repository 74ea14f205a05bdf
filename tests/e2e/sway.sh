#!/usr/bin/env bash
# Framed mode under sway (its XWayland centres every X11 window and refuses every move):
# never a split frame. The program says so once and runs in text-only mode: the skin
# window withdrawn, the text window shown, one message box.
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

work=$(mktemp -d)
chmod 755 "$work"
printf 'xwayland enable\n' > "$work/config"
chmod 644 "$work/config"
runtime=$work/runtime
mkdir -m 700 "$runtime"
# sway refuses to run as root: it runs as nobody, and lets root's clients in.
as_sway=()
if [ "$(id -u)" = 0 ]; then
    chown nobody "$runtime"
    as_sway=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_sway[@]}" sway -c "$work/config" > "$work/sway.log" 2>&1 & sway=$!
cleanup() { kill "${pid:-}" $sway 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# XWayland's display: the lock file that names sway's process.
display=""
find_display() {
    local lock
    for lock in /tmp/.X*-lock; do
        [ "$(tr -d ' \n\0' < "$lock" 2>/dev/null)" = "$sway" ] || continue
        display=:$(basename "$lock" | sed 's/^\.X//; s/-lock$//')
        return 0
    done
    return 1
}
until_true find_display 20 || fail "sway did not start: $(tail -3 "$work/sway.log")"
export DISPLAY=$display
XDG_RUNTIME_DIR=$runtime "${as_sway[@]}" env DISPLAY=$display xhost +local: > /dev/null ||
    fail "no XWayland"

home=$(new_home "$PLUMKA")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
export XDG_RUNTIME_DIR=$(mktemp -d)
PLUMKA_HOME=$home "$PLUMKA" & pid=$!

size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }
# Text-only mode: the text window at its text-only size (4500 x 3000 twips), no skin
# window, and the box saying why.
fell_back() {
    local text=0 skin=0 box=0 w
    for w in $(xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null); do
        xwininfo -id "$w" | grep -q IsViewable || continue
        case $(size_of "$w") in
            300x200) text=1;;
            420x400) skin=1;;
            *) box=1;;
        esac
    done
    [ $text = 1 ] && [ $skin = 0 ] && [ $box = 1 ]
}
until_true fell_back 15 || fail "not in text-only mode with a message: $(for w in $(xdotool search --onlyvisible --name '^Plumka$'); do printf '%s ' "$(window_xy "$w")/$(size_of "$w")"; done)"
echo "sway: ok"
