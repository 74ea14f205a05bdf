#!/usr/bin/env bash
# Speed of Plumka beside its peers, in one run on this machine (run by hand; absolute
# figures on a shared machine vary, the ratios hold better):
#   1. rtfconv --text on a generated 20 MB office-suite page, beside unrtf --text; the
#      reader's stages on it, on a 20 MB page of \'hh Cyrillic and on 100 MB of short lines
#      (rtfbench --read: tokens, the reader alone, the whole load, the bare document)
#   2. start to the first visible window in framed mode with the default skin (median of
#      five rounds, each starting every subject in turn), beside xpad; plumka also with the
#      Russian dictionary held by Hunspell alone (PLUMKA_SPELL_FULL=1), and its start by
#      step (PLUMKA_START_TRACE=1)
#   3. idle cost 20 s from 12 s after start, framed and text-only, beside xpad
#   4. resident memory 3 s after each of those starts (median), beside xpad
#   and the pages that used to freeze the editor: reading time in rtfconv, CPU until the
#   editor is idle after opening each, and after one keystroke.
#   Beside these, a bare Qt program (qtbaseline) does the same kinds of work: a window's
#   start, a wakeup and a clock painted once a second, the layout of the biggest paragraphs.
# Peers run only when installed (apt-get install unrtf xpad). xpad is stopped with SIGTERM:
# after a SIGKILL its next start maps no window.
# Usage: tools/speed-bench.sh [BIN_DIR] [PAGES_DIR]
#   BIN_DIR   holds plumka and rtfconv, and editorbench if built (default build/bin);
#             maptime and rtfbench come from there or from build/bin
#   PAGES_DIR where the generated pages are kept between runs (default /tmp/plumka-speed-pages)
# Environment: START_ROUNDS (default 5) rounds of starts; FREEZE_TIMEOUT (s, default 60)
# bounds each editor page; SKIP_READER=1 leaves
# out the reader and editor figures; SKIP_EDITOR=1 and
# SKIP_IDLE=1 leave those parts out; SKIP_SCALE=1 leaves out the many and huge pages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
pages=${2:-/tmp/plumka-speed-pages}
python3 "$root/tools/speed-pages.py" "$pages"
maptime=$bin/maptime
[ -x "$maptime" ] || maptime=$root/build/bin/maptime
baseline=$bin/qtbaseline
[ -x "$baseline" ] || baseline=$root/build/bin/qtbaseline
rtfbench=$bin/rtfbench
[ -x "$rtfbench" ] || rtfbench=$root/build/bin/rtfbench

# Wall seconds, CPU seconds (user and system) and peak RSS (MB) of a command; its output
# is thrown away. On a loaded machine the CPU time is the steadier figure.
timed() { /usr/bin/time -f "%e %U %S %M" "$@" 2>&1 >/dev/null | tail -1 | awk '{printf "%.2f %.2f %.0f", $1, $2 + $3, $4 / 1024}'; }

if [ "${SKIP_READER:-0}" != 1 ]; then
echo "== RTF load: --text of a $(($(stat -L -c %s "$pages/page-20mb.rtf") / 1000000)) MB office-suite page (median of 3)"
ours=$(for _ in 1 2 3; do timed "$bin/rtfconv" --text "$pages/page-20mb.rtf"; echo; done | sort -g | sed -n 2p)
printf "  plumka rtfconv  %s s wall, %s s CPU, max RSS %s MB\n" $ours
if command -v unrtf > /dev/null; then
    peer=$(timed unrtf --text "$pages/page-20mb.rtf")
    printf "  unrtf           %s s wall, %s s CPU, max RSS %s MB\n" $peer
    set -- $ours $peer
    awk -v a=$1 -v b=$4 -v c=$2 -v d=$5 'BEGIN{printf "  unrtf / plumka: %.1f times by wall clock, %.1f times by CPU\n", b / (a > 0 ? a : 0.001), d / (c > 0 ? c : 0.001)}'
fi
if [ -x "$rtfbench" ]; then
    echo "== the reader's stages: rtfbench --read (medians of 3; MB/s of RTF by CPU time)"
    [ -f "$pages/cyrillic-20mb.rtf" ] || "$rtfbench" --cyrillic "$pages/cyrillic-20mb.rtf" 2>/dev/null
    "$rtfbench" --read "$pages/page-20mb.rtf" "$pages/cyrillic-20mb.rtf" "$pages/lines-100mb.rtf" 2>/dev/null
else
    echo "  (no rtfbench in $bin or build/bin)"
fi
echo "== freezing pages: rtfconv --text"
for p in word-200k word-1m para-2mb tabs-1m alternate-1mb lines-100mb; do
    printf "  %-14s %s s wall, %s s CPU, max RSS %s MB\n" "$p" $(timed "$bin/rtfconv" --text "$pages/$p.rtf")
done
echo "== opening a page in the text control (offscreen, CPU ms): reader alone, load to first paint, one key"
if [ -x "$bin/editorbench" ]; then
    "$bin/editorbench" "$pages/page-20mb.rtf" "$pages/word-200k.rtf" "$pages/para-2mb.rtf" 2>/dev/null
else
    echo "  (no editorbench in $bin)"
fi
[ -x "$baseline" ] && "$baseline" layout 2>/dev/null
fi

inner=$(mktemp)
cat > "$inner" <<'INNER'
set -euo pipefail
median() { sort -g | awk '{a[NR] = $1} END{print a[int((NR + 1) / 2)]}'; }
. "$ROOT/tests/e2e/lib.sh"
export NO_AT_BRIDGE=1
cpu_ns() { cat /proc/$1/task/*/schedstat 2> /dev/null | awk '{s += $1} END{printf "%.0f", s}'; }
rss_mb() { awk '/VmRSS/{printf "%.1f", $2 / 1024}' /proc/$1/status; }
gone() { for _ in $(seq 1 200); do kill -0 "$1" 2> /dev/null || return 0; sleep 0.05; done; }
stop() { kill -KILL "$1" 2> /dev/null || true; gone "$1"; }
# xpad killed outright starts hidden the next time, with no window to time.
stop_gently() { kill -TERM "$1" 2> /dev/null || true; gone "$1"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Idle cost from 12 s after start over 20 s: "share-of-a-core wakeups-per-second".
idle() {
    sleep 12
    local dt ds dv
    read -r dt ds dv < <(thread_times_over $1 20)
    awk -v dt=$dt -v ds=$ds -v dv=$dv 'BEGIN{printf "%.3f %% of a core, %.2f wakeups/s (%.2f voluntary)", 100 * dt / 1e9 / 20, ds / 20, dv / 20}'
}
# Waits until the process has used under 10 ms of CPU in two 250 ms windows in a row, so
# that one quiet window between two pieces of work is not taken for the end of it; prints
# the ms from $2 to the start of that quiet time.
wait_idle() {
    local pid=$1 since=$2 deadline=$(($(now_ms) + FREEZE_TIMEOUT * 1000)) a b t quiet=0 quiet_since=0
    a=$(cpu_ns $pid)
    while :; do
        t=$(now_ms)
        [ "$t" -gt "$deadline" ] && { echo ">$((FREEZE_TIMEOUT * 1000))"; return 1; }
        sleep 0.25
        b=$(cpu_ns $pid)
        [ -z "$b" ] && { echo "ended"; return 1; }
        if [ $((b - a)) -lt 10000000 ]; then
            [ $quiet = 0 ] && quiet_since=$t
            quiet=$((quiet + 1))
            [ $quiet -ge 2 ] && { echo $((quiet_since - since)); return 0; }
        else
            quiet=0
        fi
        a=$b
    done
}
home=$(new_home "$BIN/plumka")
trap 'rm -rf "$home" "${xhome:-}" "${rhome:-}"' EXIT
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
framed_ini=$(cat "$home/plumka.ini")
reset_ini() { printf '%s' "$framed_ini" > "$home/plumka.ini"; }
ratio() { awk -v a=$2 -v b=$3 -v what="$1" 'BEGIN{printf "  %s: %.2f\n", what, a / b}'; }
# One start first, so that every measured start finds the files in the page cache.
set -- $(PLUMKA_HOME=$home "$MAPTIME" "$BIN/plumka"); sleep 1; stop $2
reset_ini

# Rounds of starts (START_ROUNDS, default 5), one of each subject in turn so that the
# machine's load falls on all alike: each start timed to its first window and measured
# 3 s later, then ended. A subject is a function start_NAME that prints maptime's
# "MS PID" and a way to end it (stop, or stop_gently for xpad). plumka's own runs also
# trace its start by step (PLUMKA_START_TRACE=1: ms from main to each step).
declare -A start_runs rss_runs
trace_dir=$(mktemp -d)
start_plumka() { reset_ini; PLUMKA_START_TRACE=1 "$MAPTIME" env PLUMKA_HOME=$home "$BIN/plumka" 2> "$trace_dir/$1"; }
# As before the compact dictionary: Hunspell holds the Russian dictionary.
start_plumka_full() { reset_ini; "$MAPTIME" env PLUMKA_SPELL_FULL=1 PLUMKA_HOME=$home "$BIN/plumka"; }
# A page of Russian text with misspelt and hyphenated words, checked as it shows.
rhome=$(new_home "$BIN/plumka")
python3 - "$rhome/Главная страница.rtf" <<'PAGE'
import sys
text = ("Это главная страница. Пишите здесь что угодно: текст сохраняется сам. Правая кнопка "
        "мыши на тексте открывает меню: страницы, настройки, поиск по всем страницам и другие "
        "команды. Кто-нибудь сделает двойной щелчок по тексту и потянет окно мышью. "
        "Здраствуйте, карова, малако. Москва-река течёт медленно. ")
body = "".join("\\'%02x" % b if b > 127 else chr(b) for b in text.encode("cp1251"))
open(sys.argv[1], "w").write("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 "
                             + (body + "\\par ") * 12 + "}")
PAGE
sed "s|^OpenPage=.*|OpenPage=$rhome/Главная страница.rtf\r|" "$home/plumka.ini" > "$rhome/plumka.ini"
russian_ini=$(cat "$rhome/plumka.ini")
start_plumka_russian() { printf '%s' "$russian_ini" > "$rhome/plumka.ini"; "$MAPTIME" env PLUMKA_HOME=$rhome "$BIN/plumka"; }
start_plumka_russian_full() { printf '%s' "$russian_ini" > "$rhome/plumka.ini"; "$MAPTIME" env PLUMKA_SPELL_FULL=1 PLUMKA_HOME=$rhome "$BIN/plumka"; }
start_xpad() { "$MAPTIME" env HOME=$xhome xpad --show; }
start_bare() { "$MAPTIME" "$BASELINE" window; }
subjects="plumka:stop plumka_full:stop plumka_russian:stop plumka_russian_full:stop"
if command -v xpad > /dev/null; then
    xhome=$(mktemp -d)
    HOME=$xhome xpad > /dev/null 2>&1 & first=$!; sleep 3; stop_gently $first # first start writes its settings
    subjects="$subjects xpad:stop_gently"
fi
[ -x "$BASELINE" ] && subjects="$subjects bare:stop"
for round in $(seq 1 "${START_ROUNDS:-5}"); do
    for s in $subjects; do
        name=${s%%:*}
        out=($(start_$name $round))
        start_runs[$name]="${start_runs[$name]:-} ${out[0]}"
        sleep 3; rss_runs[$name]="${rss_runs[$name]:-} $(rss_mb ${out[1]})"
        ${s##*:} ${out[1]}
    done
done
med() { echo $1 | tr ' ' '\n' | median; }
label() { case $1 in plumka) echo "plumka";; plumka_full) echo "plumka, Hunspell alone";;
    plumka_russian) echo "plumka, Russian page";;
    plumka_russian_full) echo "  the same, Hunspell alone";;
    xpad) echo "xpad";; bare) echo "bare Qt window";; esac; }
echo "== start to a visible window, framed mode, default skin (${START_ROUNDS:-5} interleaved rounds, median)"
for s in $subjects; do
    name=${s%%:*}
    printf "  %-24s %6s ms  (runs:%s)\n" "$(label $name)" "$(med "${start_runs[$name]}")" "${start_runs[$name]}"
done
ours=$(med "${start_runs[plumka]}")
[ -n "${start_runs[xpad]:-}" ] && ratio "plumka / xpad" $ours $(med "${start_runs[xpad]}")
[ -n "${start_runs[bare]:-}" ] && ratio "plumka / bare Qt window" $ours $(med "${start_runs[bare]}")
[ -n "${start_runs[bare]:-}" ] && [ -n "${start_runs[xpad]:-}" ] &&
    ratio "bare Qt / xpad" $(med "${start_runs[bare]}") $(med "${start_runs[xpad]}")
echo "== resident memory 3 s after start (median of the same runs)"
for s in $subjects; do
    name=${s%%:*}
    printf "  %-24s %6s MB  (runs:%s)\n" "$(label $name)" "$(med "${rss_runs[$name]}")" "${rss_runs[$name]}"
done
if [ -n "${rss_runs[xpad]:-}" ]; then
    ratio "plumka / xpad" $(med "${rss_runs[plumka]}") $(med "${rss_runs[xpad]}")
    ratio "plumka, Hunspell alone / xpad" $(med "${rss_runs[plumka_full]}") $(med "${rss_runs[xpad]}")
    ratio "plumka, Russian page / xpad" $(med "${rss_runs[plumka_russian]}") $(med "${rss_runs[xpad]}")
    ratio "  the same, Hunspell alone / xpad" $(med "${rss_runs[plumka_russian_full]}") $(med "${rss_runs[xpad]}")
fi
echo "== plumka's start by step: ms from main (median of its runs)"
cat "$trace_dir"/* | awk '/^start /{sub(/^start +/, ""); ms = $1; $1 = $2 = ""; sub(/^ +/, "");
    if (!($0 in seen)) { seen[$0] = 1; order[++n] = $0 } v[$0] = v[$0] " " ms}
    END{for (i = 1; i <= n; i++) print order[i] "\t" v[order[i]]}' |
    while IFS=$'\t' read -r step runs; do printf "  %7s  %s\n" "$(med "$runs")" "$step"; done
rm -rf "$trace_dir"

if [ "${SKIP_IDLE:-0}" != 1 ]; then
    echo "== idle, 20 s from 12 s after start"
    PLUMKA_HOME=$home "$BIN/plumka" & pid=$!
    echo "  plumka framed     $(idle $pid)"; stop $pid
    printf '%s' "$framed_ini" | sed 's/^IsFul=1/IsFul=0/' > "$home/plumka.ini"
    PLUMKA_HOME=$home "$BIN/plumka" & pid=$!
    echo "  plumka text-only  $(idle $pid)"; stop $pid
    if command -v xpad > /dev/null; then
        HOME=$xhome xpad --show > /dev/null 2>&1 & pid=$!
        echo "  xpad              $(idle $pid)"; stop_gently $pid
    fi
    if [ -x "$BASELINE" ]; then
        "$BASELINE" tick & pid=$!
        echo "  bare Qt timer     $(idle $pid)"; stop $pid
        "$BASELINE" clock & pid=$!
        echo "  bare Qt clock     $(idle $pid)"; stop $pid
    fi
fi

if [ "${SKIP_EDITOR:-0}" != 1 ]; then
    echo "== pages in the editor (text-only mode): ms until idle after start, after one key"
    for p in word-200k word-1m para-2mb tabs-1m alternate-1mb lines-100mb page-20mb; do
        ehome=$(new_home "$BIN/plumka")
        # A copy: the program saves the page it was typed into.
        cp "$PAGES/$p.rtf" "$ehome/$p.rtf"
        write_settings "$ehome/plumka.ini" 3000 1500 "$ehome/$p.rtf"
        t0=$(now_ms)
        PLUMKA_HOME=$ehome "$BIN/plumka" & pid=$!
        if opened=$(wait_idle $pid $t0) && id=$(wait_window); then
            xdotool windowactivate --sync "$id" > /dev/null 2>&1 || true
            xdotool key --clearmodifiers End
            wait_idle $pid $(now_ms) > /dev/null || true
            c0=$(cpu_ns $pid); t1=$(now_ms)
            xdotool type x
            key=$(wait_idle $pid $t1) || true
            c1=$(cpu_ns $pid)
            printf "  %-14s open %8s ms   key %8s ms (%d ms CPU), RSS %s MB\n" "$p" "$opened" "$key" $(((c1 - c0) / 1000000)) "$(rss_mb $pid)"
        else
            printf "  %-14s open %8s ms\n" "$p" "$opened"
        fi
        t2=$(now_ms); kill -TERM $pid 2> /dev/null || true; gone $pid
        printf "  %-14s SIGTERM handled in %d ms\n" "" $(($(now_ms) - t2))
        stop $pid; rm -rf "$ehome"
    done
fi
INNER
# Many and huge pages, offscreen: the page menu and the page chooser at 50 000 pages, the
# search across them on a second start (its texts kept from the first), three times, each
# beside rg -l and grep -rl of the same word (the machine may be shared: the rounds are
# interleaved); the window's thread while typing into a page of 6 million characters,
# with and without the journal.
if [ "${SKIP_SCALE:-0}" != 1 ] && [ -x "$bin/searchbench" ]; then
    scale=$pages/folder-50k
    export XDG_CACHE_HOME=${XDG_CACHE_HOME:-$pages/cache}
    echo "== 50 000 pages (English words, 1 KB each)"
    "$bin/searchbench" --pages 50000 --kb 1 --latin --keep "$scale" > /dev/null 2>&1
    for round in 1 2 3; do
        if [ $round = 1 ]; then
            "$bin/searchbench" --pages 50000 --kb 1 --latin --keep "$scale" 2> /dev/null
        else
            "$bin/searchbench" --pages 50000 --kb 1 --latin --keep "$scale" 2> /dev/null |
                sed -n '/^first search/,$p'
        fi | sed "s/^/  [$round] /"
        for peer in "rg -l -i" "grep -rl -i"; do
            command -v ${peer%% *} > /dev/null || continue
            printf "  [$round] %-12s %s s wall\n" "$peer" "$(timed $peer kangaroo "$scale" | cut -d' ' -f1)"
        done
    done
fi
if [ "${SKIP_SCALE:-0}" != 1 ] && [ -x "$bin/journalbench" ]; then
    echo "== typing into a 20 MB page (6.4 million characters), one key every 100 ms for 12 s"
    "$bin/journalbench" keys 20 12 2> /dev/null | sed 's/^/  /'
    "$bin/journalbench" keys 20 12 --no-journal 2> /dev/null | tail -1 | sed 's/^/  /'
fi

ROOT=$root BIN=$bin MAPTIME=$maptime BASELINE=$baseline PAGES=$pages FREEZE_TIMEOUT=${FREEZE_TIMEOUT:-60} SKIP_IDLE=${SKIP_IDLE:-0} \
    SKIP_EDITOR=${SKIP_EDITOR:-0} bash "$root/tests/e2e/run-in-x.sh" bash "$inner" 2>&1 | grep -v '^dbus-daemon\|SpiRegistry'
rm -f "$inner"
