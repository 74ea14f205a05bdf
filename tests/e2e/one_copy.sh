# Helpers of the tests that run one copy of the program on the folder $home (sourced after
# lib.sh): `start` sets its process $pid and text window $win, `quit` ends it by Ctrl+Q;
# `rtf` writes a page of one paragraph, `text_of` reads a page's text (RTFCONV).
pid=""
trap 'kill -KILL $pid 2>/dev/null || true' EXIT
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
start() { PLUMKA_HOME=$home "$PLUMKA" & pid=$!; win=$(wait_named Plumka 30) || fail "text window did not appear"; focus "$win"; }
quit() { focus "$win"; xdotool key --delay 50 ctrl+q; wait_exit $pid || fail "Ctrl+Q did not end the program"; }
rtf() { printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 %s\\par }' "$1"; }
text_of() { "$RTFCONV" --text "$1" 2>/dev/null | tr -d '\r' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
