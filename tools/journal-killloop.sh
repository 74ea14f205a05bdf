#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments and checks what comes back.
#   tools/journal-killloop.sh BUILD_BIN_DIR [N]
# Each round: start Plumka (it asks about the journal the last kill left; the answer is
# "Да"), quit it with Ctrl+Q, and check that the page holds every word typed up to 2 s
# before that kill and that no page or settings file is empty or damaged; then start it
# again, type words one by one and SIGKILL it at a random moment: one round in four 0-4 s
# from its start (start-up included), the others 0-6 s after its text window appeared.
# Runs in its own X display when none is given. Prints one line per round and a summary.
set -uo pipefail
BIN=$(cd "${1:?build bin dir}" && pwd) N=${2:-200}
HERE=$(cd "$(dirname "$0")" && pwd)
if [ -z "${KILLLOOP_IN_X:-}" ]; then
    KILLLOOP_IN_X=1 exec bash "$HERE/../tests/e2e/run-in-x.sh" bash "$0" "$BIN" "$N"
fi
PLUMKA=$BIN/plumka RTFCONV=$BIN/rtfconv
. "$HERE/../tests/e2e/lib.sh"
IFS=$'\n'
home=$(new_home "$PLUMKA")
page="$home/Главная страница.rtf"
write_settings "$home/plumka.ini" 3000 1500 "$page"
log=$(mktemp)

now() { date +%s.%N; }
journals() { find "$home" -maxdepth 1 -name '.*.journal'; }
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null; }

# Page and settings files as they must always be: present, not empty, readable.
check_files() {
    local what=$1
    if [ -e "$page" ]; then
        [ -s "$page" ] || { echo "DAMAGED $what: empty page"; return 1; }
        head -c 5 "$page" | grep -q '{\\rtf' || { echo "DAMAGED $what: page is not RTF"; return 1; }
        "$RTFCONV" --text "$page" >/dev/null 2>&1 || { echo "DAMAGED $what: page unreadable"; return 1; }
    fi
    [ "$(wc -l < "$home/plumka.ini")" = 26 ] || { echo "DAMAGED $what: settings have $(wc -l < "$home/plumka.ini") lines"; return 1; }
    return 0
}

rounds=0 failures=0 missing_total=0 required_total=0 typed_total=0 late_kept=0 late_total=0
questions=0 early_kills=0 damaged=0
declare -a words=() done_at=()
kill_at=0
for ((i = 1; i <= N + 1; i++)); do
    # Recover what the last kill left and save it.
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    t0=$SECONDS
    win=$(wait_named Plumka 60) || { echo "round $i: no window"; failures=$((failures + 1)); kill -9 $pid; { wait $pid; } 2>/dev/null; continue; }
    if [ -n "$(journals)" ]; then
        if q=$(wait_named 'Plumka - Восстановление' 30); then
            questions=$((questions + 1))
            focus "$q"; xdotool key Return
        fi
    fi
    focus "$win"; xdotool key --delay 50 ctrl+q
    if ! wait_exit $pid; then
        echo "round $i: did not quit"; kill -9 $pid; { wait $pid; } 2>/dev/null
        failures=$((failures + 1)); continue
    fi
    text=$("$RTFCONV" --text "$page" 2>/dev/null)
    required=0 missing=0 late=0 kept=0
    for k in "${!words[@]}"; do
        if (( $(echo "${done_at[$k]} <= $kill_at - 2" | bc) )); then
            required=$((required + 1))
            [[ "$text" == *"${words[$k]}"* ]] || { missing=$((missing + 1)); echo "round $i: missing ${words[$k]}"; }
        elif (( $(echo "${done_at[$k]} < $kill_at" | bc) )); then
            late=$((late + 1))
            [[ "$text" == *"${words[$k]}"* ]] && kept=$((kept + 1))
        fi
    done
    check_files "after recovery $i" || { damaged=$((damaged + 1)); failures=$((failures + 1)); }
    [ -z "$(journals)" ] || { echo "round $i: journal left after a clean exit"; failures=$((failures + 1)); }
    required_total=$((required_total + required)) missing_total=$((missing_total + missing))
    late_total=$((late_total + late)) late_kept=$((late_kept + kept))
    [ $missing = 0 ] || failures=$((failures + 1))

    (( i <= N )) || break
    # Type and kill at a random moment.
    words=() done_at=()
    # One round in four is killed at a random moment from its start (start-up included),
    # the others at a random moment after the text window appeared, while words go in.
    PLUMKA_HOME=$home "$PLUMKA" & pid=$!
    if (( RANDOM % 4 == 0 )); then
        ms=$((RANDOM % 4000)) from=start
        ( sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"; kill -KILL $pid 2>/dev/null; now > "$log" ) &
        killer=$!
        win=$(wait_named Plumka 10) && focus "$win" && xdotool key ctrl+End 2>/dev/null
    else
        ms=$((RANDOM % 6000)) from=window
        win=$(wait_named Plumka 30) && focus "$win" && xdotool key ctrl+End 2>/dev/null
        ( sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"; kill -KILL $pid 2>/dev/null; now > "$log" ) &
        killer=$!
    fi
    delay=$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))
    n=0
    while kill -0 $pid 2>/dev/null; do
        w="r${i}w${n}x"
        xdotool type --delay 15 "$w " 2>/dev/null || break
        kill -0 $pid 2>/dev/null || break
        words+=("$w"); done_at+=("$(now)")
        n=$((n + 1))
    done
    wait $killer; { wait $pid; } 2>/dev/null
    kill_at=$(cat "$log")
    [ $n = 0 ] && early_kills=$((early_kills + 1))
    typed_total=$((typed_total + n))
    check_files "after kill $i" || { damaged=$((damaged + 1)); failures=$((failures + 1)); }
    rounds=$((rounds + 1))
    echo "round $i ($((SECONDS - t0)) s): kill ${delay}s after the $from, $n words typed; previous kill: $required required, $missing missing, $kept of $late later words kept"
done
echo "SUMMARY rounds=$rounds failures=$failures questions=$questions kills_before_typing=$early_kills words_typed=$typed_total words_required=$required_total words_missing=$missing_total later_words_kept=$late_kept/$late_total damaged_files=$damaged"
