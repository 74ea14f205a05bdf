#!/usr/bin/env bash
# Started with the window manager, as a login session's autostart does: the manager and
# the program come in the same instant (and the manager half a second late), in displays
# of their own. Every time, both windows are on screen, taken by the manager, at their
# stored places, within a few seconds of the manager being ready. E2E_WM names the manager
# (openbox by default).
set -euo pipefail
PLUMKA=$1
. "$(dirname "$0")/lib.sh"
export XDG_RUNTIME_DIR=$(mktemp -d)
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# One start; prints what went wrong, if anything.
trial() {
    local delay=$1 home pid obpid managed w n
    home=$(new_home "$PLUMKA")
    write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
    sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
    PLUMKA_HOME=$home "$PLUMKA" >/dev/null 2>&1 & pid=$!
    [ "$delay" = 0 ] || sleep "$delay"
    ${E2E_WM:-openbox} >/dev/null 2>&1 & obpid=$!
    wait_window_manager || { echo "no window manager"; return 0; }
    # Managed (WM_STATE Normal) and mapped, at the skin's place and the text offset.
    managed() {
        n=0
        for w in $(xdotool search --onlyvisible --name '^Plumka$' 2>/dev/null); do
            xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'Normal' || continue
            case "$(window_xy "$w")" in 200,100|218,156) n=$((n + 1));; esac
        done
        [ "$n" = 2 ]
    }
    if ! until_true managed 5; then
        for w in $(xdotool search --name '^Plumka$' 2>/dev/null); do
            printf ' [%s %s %s]' "$(xwininfo -id "$w" | awk '/Map State/{print $3}')" \
                "$(xprop -id "$w" WM_STATE 2>/dev/null | awk '/state:/{print $3}')" "$(window_xy "$w")"
        done
        echo
    fi
    kill "$pid" "$obpid" 2>/dev/null || true
    wait "$pid" "$obpid" 2>/dev/null || true
    rm -rf "$home"
}

# The manager's delay after the program, one start each; more to measure by hand.
delays=${WM_RACE_DELAYS:-0 0 0 0 0 0 0.5 0.5}
starts=$(echo $delays | wc -w)
failures=0
for delay in $delays; do
    one_start() {
        xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
            ". '$(dirname "$0")/lib.sh'; PLUMKA='$PLUMKA'; $(declare -f trial); trial $delay" 2>/dev/null
    }
    result=$(one_start)
    # A manager that never came up says nothing of the program's windows (seen once in
    # many runs on a busy machine): that start is made again.
    if [ "$result" = "no window manager" ]; then
        echo "manager after ${delay}s: the window manager did not start; once more" >&2
        result=$(one_start)
    fi
    if [ -n "$result" ]; then
        echo "manager after ${delay}s: windows not shown:$result" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] || fail "$failures of $starts starts left the windows off screen"
echo "$starts of $starts starts showed both windows"
