#!/usr/bin/env bash
# Measures what an idle Plumka costs: CPU time and wakeups (context switches of all its
# threads) over a number of seconds, in framed mode with the default skin or in text-only
# mode, under Xvfb.
# Usage: tools/idle-cost.sh [build/bin/plumka] [seconds] [framed|text]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/bin/plumka}
seconds=${2:-60}
mode=${3:-framed}
inner=$(mktemp)
cat > "$inner" <<'INNER'
set -euo pipefail
. "$ROOT/tests/e2e/lib.sh"
home=$(new_home "$BIN")
write_settings "$home/plumka.ini" 3000 1500 "$home/Главная страница.rtf"
[ "$MODE" = text ] || sed -i 's/^IsFul=0/IsFul=1/' "$home/plumka.ini"
PLUMKA_HOME=$home "$BIN" & pid=$!
wait_window > /dev/null
sleep "${SETTLE:-12}"
# Nanoseconds on the CPU, all threads (finer than the scheduler's clock ticks).
cpu_ns() { cat /proc/$pid/task/*/schedstat | awk '{s += $1} END{printf "%d", s}'; }
switches() { cat /proc/$pid/task/*/status | awk '/ctxt_switches/{s += $2} END{print s}'; }
# A thread that went to sleep and was woken switches voluntarily; a busy machine also
# preempts it now and then, which the total counts as well.
voluntary() { cat /proc/$pid/task/*/status | awk '/^voluntary_ctxt_switches/{s += $2} END{print s}'; }
t0=$(cpu_ns); s0=$(switches); v0=$(voluntary)
sleep "$SECONDS_TO_MEASURE"
t1=$(cpu_ns); s1=$(switches); v1=$(voluntary)
awk -v mode="$MODE" -v dt=$((t1 - t0)) -v n="$SECONDS_TO_MEASURE" -v ds=$((s1 - s0)) -v dv=$((v1 - v0)) 'BEGIN{
  printf "idle %s %d s: cpu %.4f s (%.4f %% of one core), wakeups %.2f per second (%.2f voluntary)\n", mode, n, dt/1e9, 100*dt/1e9/n, ds/n, dv/n }'
kill $pid
INNER
ROOT=$root BIN=$bin MODE=$mode SECONDS_TO_MEASURE=$seconds bash "$root/tests/e2e/run-in-x.sh" bash "$inner"
rm -f "$inner"
