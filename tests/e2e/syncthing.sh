#!/usr/bin/env bash
# Two copies of the program on two displays, each on its own folder, and two Syncthing
# instances on this machine keeping the folders equal (localhost only, no discovery, no
# relays). Text typed and saved on A shows in B's window; text typed on both at once ends
# as two pages on both sides, nothing lost.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"
command -v syncthing >/dev/null || fail "syncthing is not installed"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
    sleep 0.5
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
}
trap cleanup EXIT
focus() { DISPLAY=$1 xdotool windowactivate --sync "$2" 2>/dev/null || DISPLAY=$1 xdotool windowfocus --sync "$2"; }
rtf() { printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 %s\\par }' "$1"; }
text_of() { "$RTFCONV" --text "$1" 2>/dev/null | tr -d '\r' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
page_name='Главная страница.rtf'
pages_in() { (cd "$1" && ls -1 -- *.rtf 2>/dev/null | sort); }
# The typed text reached the document (it is in a journal).
journaled() { find "$XDG_STATE_HOME" -name '.*.journal' -exec "$RTFCONV" --journal {} \; 2>/dev/null | grep -F -- "$1" >/dev/null; }
conflict_in() { (cd "$1" && ls -1 -- 'Главная страница (изменена другой программой '*').rtf' 2>/dev/null); }

# The second display, with its window manager.
exec 5< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 30 -u 5 dnum || fail "second X server did not start"
DA=$DISPLAY DB=:$dnum
(DISPLAY=$DB openbox >/dev/null 2>&1 &)
DISPLAY=$DB wait_window_manager || fail "no window manager on the second display"

# Two program folders; the settings and the skins stay per copy, the pages travel. The
# instance lock file of this build names a process of this host and must not travel
# either: carried over, it would stop the other copy's start.
work=$(mktemp -d)
hA=$(new_home "$PLUMKA") hB=$(new_home "$PLUMKA")
for h in "$hA" "$hB"; do
    mkdir -p "$h/.stfolder"
    printf '%s\n' '/plumka.ini' '/Skins' '/.plumka.lock' > "$h/.stignore"
    write_settings "$h/plumka.ini" 3000 1500 "$h/$page_name"
done
rtf 'shared start' > "$hA/$page_name"

# Two Syncthing homes that know each other and share the folder as "notes".
port=$((20000 + RANDOM % 20000))
for side in A B; do
    syncthing generate --home="$work/st$side" --no-default-folder >/dev/null 2>&1 || fail "syncthing generate"
done
idA=$(syncthing --home="$work/stA" --device-id) idB=$(syncthing --home="$work/stB" --device-id)
configure() { # side, own port, gui port, own folder, other id, other port
    local c="$work/st$1/config.xml" own other
    own=$(syncthing --home="$work/st$1" --device-id)
    sed -i -e "s#<listenAddress>default</listenAddress>#<listenAddress>tcp://127.0.0.1:$2</listenAddress>#" \
        -e 's#<globalAnnounceEnabled>true#<globalAnnounceEnabled>false#' \
        -e 's#<localAnnounceEnabled>true#<localAnnounceEnabled>false#' \
        -e 's#<relaysEnabled>true#<relaysEnabled>false#' -e 's#<natEnabled>true#<natEnabled>false#' \
        -e 's#<startBrowser>true#<startBrowser>false#' -e 's#<urAccepted>0#<urAccepted>-1#' \
        -e 's#<crashReportingEnabled>true#<crashReportingEnabled>false#' \
        -e 's#<autoUpgradeIntervalH>12#<autoUpgradeIntervalH>0#' \
        -e 's#<reconnectionIntervalS>60#<reconnectionIntervalS>1#' \
        -e "s#<address>127.0.0.1:8384</address>#<address>127.0.0.1:$3</address>#" "$c"
    sed -i "s#^    <gui #    <device id=\"$5\" name=\"other\" compression=\"metadata\" introducer=\"false\"><address>tcp://127.0.0.1:$6</address></device>\n    <folder id=\"notes\" label=\"notes\" path=\"$4\" type=\"sendreceive\" rescanIntervalS=\"3600\" fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\"><device id=\"$own\"></device><device id=\"$5\"></device></folder>\n    <gui #" "$c"
}
configure A $port $((port + 2)) "$hA" "$idB" $((port + 1))
configure B $((port + 1)) $((port + 3)) "$hB" "$idA" $port
# STMONITORED: one process, without the monitor that would outlive a kill of its parent.
for side in A B; do
    STMONITORED=1 syncthing serve --home="$work/st$side" --no-browser --no-restart --no-upgrade \
        --logfile="$work/st$side.log" >/dev/null 2>&1 &
    pids+=($!)
done
until_true '[ "$(text_of "$hB/$page_name")" = "shared start" ]' 60 ||
    fail "the page did not reach B: $(tail -5 "$work/stB.log")"

start() { # display, folder: sets pid and win
    DISPLAY=$1 PLUMKA_HOME=$2 "$PLUMKA" & pid=$!
    pids+=($pid)
    win=$(DISPLAY=$1 wait_named Plumka 30) || fail "no text window on $1"
}
type_at_end() { focus "$1" "$2"; DISPLAY=$1 xdotool key ctrl+End; DISPLAY=$1 xdotool type --delay 30 "$3"; }
quit() { focus "$1" "$2"; DISPLAY=$1 xdotool key --delay 50 ctrl+q; wait_exit "$3" || fail "Ctrl+Q did not end the copy on $1"; }

# 1. Typed and saved on A: B's window takes it up while B runs, and B's own typing goes
#    after it.
start "$DA" "$hA"; pidA=$pid winA=$win
start "$DB" "$hB"; pidB=$pid winB=$win
type_at_end "$DA" "$winA" ' typed on A'
quit "$DA" "$winA" "$pidA"
until_true '[ "$(text_of "$hB/$page_name")" = "shared start typed on A" ]' 30 || fail "A's save did not reach B"
sleep 2 # B's watch settles
type_at_end "$DB" "$winB" ' then on B'
quit "$DB" "$winB" "$pidB"
[ "$(text_of "$hB/$page_name")" = 'shared start typed on A then on B' ] || fail "B's page: $(text_of "$hB/$page_name")"
[ -z "$(conflict_in "$hB")" ] || fail "a conflict where B was unedited: $(conflict_in "$hB")"
until_true '[ "$(text_of "$hA/$page_name")" = "shared start typed on A then on B" ]' 30 || fail "B's save did not reach A"

# 2. Both edit at once. A saves first; when its version reaches B, B keeps it as a page of
#    its own and saves B's text to the page. Both folders end with both versions.
start "$DA" "$hA"; pidA=$pid winA=$win
start "$DB" "$hB"; pidB=$pid winB=$win
type_at_end "$DA" "$winA" ' and A at once'
type_at_end "$DB" "$winB" ' and B at once'
until_true "journaled 'A at once' && journaled 'B at once'" 20 || fail "the typing did not arrive"
quit "$DA" "$winA" "$pidA"
until_true '[ -n "$(conflict_in "$hB")" ]' 30 || fail "B kept no copy of A's version: $(pages_in "$hB")"
# B is told in its window; no box takes the keys B goes on typing.
sleep 0.5
[ "$(DISPLAY=$DB xdotool search --onlyvisible --name '^Plumka$' | grep -vc "^$winB\$")" = 0 ] || fail "a box on B"
type_at_end "$DB" "$winB" ' still B'
quit "$DB" "$winB" "$pidB"
until_true '[ "$(pages_in "$hA")" = "$(pages_in "$hB")" ] && [ "$(conflict_in "$hA")" ] &&
            [ "$(text_of "$hA/$page_name")" = "$(text_of "$hB/$page_name")" ]' 30 ||
    fail "folders differ: A: $(pages_in "$hA") B: $(pages_in "$hB")"
copy=$(conflict_in "$hA")
for h in "$hA" "$hB"; do
    [ "$(text_of "$h/$page_name")" = 'shared start typed on A then on B and B at once still B' ] || fail "page in $h: $(text_of "$h/$page_name")"
    [ "$(text_of "$h/$copy")" = 'shared start typed on A then on B and A at once' ] || fail "copy in $h: $(text_of "$h/$copy")"
done
[ "$(pages_in "$hA" | wc -l)" = 2 ] || fail "pages: $(pages_in "$hA")"

# 3. Both type and save within a second (both quit), so neither copy runs when the other's
#    version comes, and Syncthing keeps only one of the two writes (or a conflict file). At
#    the next start each copy settles what it finds against the version it saved: the two
#    new paragraphs are merged into the page, and both folders end with the same files.
start "$DA" "$hA"; pidA=$pid winA=$win
start "$DB" "$hB"; pidB=$pid winB=$win
focus "$DA" "$winA"; DISPLAY=$DA xdotool key ctrl+End Return; DISPLAY=$DA xdotool type --delay 30 'A together'
focus "$DB" "$winB"; DISPLAY=$DB xdotool key ctrl+End Return; DISPLAY=$DB xdotool type --delay 30 'B together'
until_true "journaled 'A together' && journaled 'B together'" 20 || fail "the typing did not arrive"
quit "$DA" "$winA" "$pidA"
quit "$DB" "$winB" "$pidB"
sleep 5 # Syncthing exchanges the two writes
start "$DA" "$hA"; pidA=$pid winA=$win
start "$DB" "$hB"; pidB=$pid winB=$win
sleep 3
quit "$DA" "$winA" "$pidA"
quit "$DB" "$winB" "$pidB"
both_words() { local t; t=$(text_of "$1/$page_name"); [[ $t == *'A together'* && $t == *'B together'* ]]; }
until_true '[ "$(pages_in "$hA")" = "$(pages_in "$hB")" ] && [ "$(text_of "$hA/$page_name")" = "$(text_of "$hB/$page_name")" ] &&
            ! ls "$hA" "$hB" | grep -q sync-conflict' 40 ||
    fail "folders differ: A: $(pages_in "$hA") B: $(pages_in "$hB")"
for h in "$hA" "$hB"; do
    both_words "$h" || fail "a word lost in $h: $(text_of "$h/$page_name")"
done
echo "syncthing: ok"
