# Helpers for the end-to-end scripts.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to $2 seconds (10 by default) for a visible window named $1 ("Plumka" by
# default); prints its id.
wait_named() {
    local name=${1:-Plumka} deadline=$((SECONDS + ${2:-10})) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
wait_window() { wait_named "${1:-Plumka}" 10; }

# Polls a condition (a shell command) every 0.1 s for up to $2 seconds (20 by default).
until_true() {
    local deadline=$((SECONDS + ${2:-20}))
    while [ $SECONDS -lt $deadline ]; do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to $1 seconds (20 by default: a loaded machine has taken over 10) until a window
# manager runs on the display: windows mapped before it is up are placed and framed later,
# or not at all.
wait_window_manager() {
    until_true "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" "${1:-20}"
}

# Waits up to 10 s for a child process to end and sets EXIT_STATUS; fails when it runs on.
wait_exit() {
    local pid=$1
    for _ in $(seq 1 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

window_xy() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x","y}'; }

# A 26-line settings file in text-only mode at the given place (twips).
write_settings() {
    local file=$1 left=$2 top=$3 page=$4
    printf '%s\r\n' "[Main]" "IsFul=0" "ToTray=0" "Top=0" "SBars=0" "Lip=0" "SkinTransp=100" \
        "TextTransp=100" "AutoSave=0" "TextBackgr=16777215" "TextHeight=3000" "TextWidth=4500" \
        "ProgramLeft=$left" "ProgramTop=$top" "OpenPage=$page" "Skin=" "[Organizer]" "Enabled=1" \
        "TaskName=Нет задания" "TaskDate=" "TaskTime=" "TaskType=-1" "IgnoreDate=0" "Text=" \
        "[Other]" "Icon=0" > "$file"
}

# A fresh program folder with the default skin of the build.
new_home() {
    local bin=$1 home
    home=$(mktemp -d)
    if [ -d "$(dirname "$bin")/Skins" ]; then cp -r "$(dirname "$bin")/Skins" "$home/"; else mkdir -p "$home/Skins/Default"; fi
    echo "$home"
}

# A fresh program folder in text-only mode with the main page stored: sets `home` and
# `page` (the page file, not yet written).
text_only_home() {
    home=$(new_home "$1")
    page="$home/Главная страница.rtf"
    write_settings "$home/plumka.ini" 3000 1500 "$page"
}

# Ink (dark pixels) of a window's picture: prints "width height right bottom bands
# bottomBandWidth": the rightmost inked column, the lowest inked row, the number of bands
# of inked rows, and how wide the lowest band's ink runs (-1 where there is no ink).
window_ink() {
    import -window "$1" /tmp/e2e-ink-$$.png 2>/dev/null || return 1
    convert /tmp/e2e-ink-$$.png -colorspace Gray -threshold 50% -compress none pbm:- | awk '
        NR == 1 { next }
        !w { w = $1; h = $2; next }
        { for (i = 1; i <= NF; i++) { if ($i == 1) { x = n % w; y = int(n / w); ink[y] = 1
              if (x > right) right = x; if (!(y in lo) || x < lo[y]) lo[y] = x; if (x > hi[y]) hi[y] = x }
            n++ } }
        END {
            if (!w) exit 1
            right = (length(ink) ? right : -1); bottom = -1; bands = 0; prev = 0
            for (y = 0; y < h; y++) { if ((y in ink) && !prev) bands++; prev = (y in ink); if (y in ink) bottom = y }
            bw = -1
            if (bottom >= 0) { l = w; r = -1
                for (y = bottom; y >= 0 && (y in ink); y--) { if (lo[y] < l) l = lo[y]; if (hi[y] > r) r = hi[y] }
                bw = r - l + 1 }
            print w, h, right, bottom, bands, bw
        }'
}

# One line per thread of process $1: "tid ns-on-cpu switches voluntary-switches".
thread_times() {
    local t
    for t in /proc/$1/task/*; do
        { printf '%s ' "${t##*/}"; cut -d' ' -f1 "$t/schedstat" | tr '\n' ' '
          awk '/ctxt_switches/{s += $2} /^voluntary_ctxt_switches/{v = $2} END{print s, v}' "$t/status"; } 2> /dev/null
    done
}
# "ns switches voluntary" that process $1 spends in the next $2 seconds, thread by thread:
# a thread that ends meanwhile counts nothing (a sum over the threads left would go
# backwards; Qt's pooled threads end 30 s after their last job), one born counts whole.
thread_times_over() {
    local before after
    before=$(mktemp); after=$(mktemp)
    thread_times $1 > "$before"; sleep "$2"; thread_times $1 > "$after"
    awk 'NR == FNR {c[$1] = $2; s[$1] = $3; v[$1] = $4; next}
         NF == 4 {dc += $2 - c[$1]; ds += $3 - s[$1]; dv += $4 - v[$1]}
         END {printf "%.0f %.0f %.0f\n", dc, ds, dv}' "$before" "$after"
    rm -f "$before" "$after"
}
