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
# Nanoseconds on the CPU (finer than the scheduler's clock ticks) and switches. A thread
# that was woken switches voluntarily; a busy machine also preempts it now and then, which
# the total counts as well.
read -r dt ds dv < <(thread_times_over $pid "$SECONDS_TO_MEASURE")
awk -v mode="$MODE" -v dt=$dt -v n="$SECONDS_TO_MEASURE" -v ds=$ds -v dv=$dv 'BEGIN{
  printf "idle %s %d s: cpu %.4f s (%.4f %% of one core), wakeups %.2f per second (%.2f voluntary)\n", mode, n, dt/1e9, 100*dt/1e9/n, ds/n, dv/n }'
kill $pid
INNER
ROOT=$root BIN=$bin MODE=$mode SECONDS_TO_MEASURE=$seconds bash "$root/tests/e2e/run-in-x.sh" bash "$inner"
rm -f "$inner"
