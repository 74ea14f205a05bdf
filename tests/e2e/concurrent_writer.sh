#!/usr/bin/env bash
# A second machine's copy saves a version made from the older text, and the sync client
# renames it over the page this copy saved since: the page open, the page not open, the
# program not running. Each time both machines' words end in the page (the changes touch
# different paragraphs, so they are merged), and nothing is kept twice.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/one_copy.sh"

rtf2() { printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\f0\\fs20 %s\\par %s\\par }' "$1" "$2"; }
# As Syncthing delivers: a hidden temporary file renamed over the page.
deliver() { printf '%s' "$2" > "$(dirname "$1")/.syncthing.$(basename "$1").tmp"; mv "$(dirname "$1")/.syncthing.$(basename "$1").tmp" "$1"; }
has_both() { local t; t=$(text_of "$1"); [[ $t == *"$2"* && $t == *"$3"* ]]; }
rtf_files() { find "$home" -maxdepth 1 -name '*.rtf' | wc -l; }

text_only_home "$PLUMKA"
other="$home/Дела.rtf"
rtf 'common line' > "$page"
rtf 'дела line' > "$other"

# 1. The page open: typed and saved here, then the other machine's version arrives.
start
xdotool key ctrl+End Return; xdotool type --delay 30 'mine here'
quit
start
sleep 1
deliver "$page" "$(rtf2 'theirs there' 'common line')"
until_true 'has_both "$page" "mine here" "theirs there"' 15 || fail "open page: $(text_of "$page")"
# The window holds the merged page: what is typed now goes on it.
xdotool key ctrl+End; xdotool type --delay 30 ' end'
quit
has_both "$page" 'theirs there' 'mine here end' || fail "open page after typing: $(text_of "$page")"

# 2. The page not open: Дела was saved here, then the main page is shown when its new
# version comes.
write_settings "$home/plumka.ini" 3000 1500 "$other"
start
xdotool key ctrl+End Return; xdotool type --delay 30 'my deeds'
quit
write_settings "$home/plumka.ini" 3000 1500 "$page"
start
sleep 1
deliver "$other" "$(rtf2 'their deeds' 'дела line')"
until_true 'has_both "$other" "my deeds" "their deeds"' 15 || fail "page not open: $(text_of "$other")"
quit

# 3. Not running: the version arrives while the program is closed, and is settled when the
# page is read at the next start.
deliver "$page" "$(rtf2 'theirs there' 'common line')"
start
sleep 1
quit
has_both "$page" 'mine here end' 'theirs there' || fail "after a start: $(text_of "$page")"
[ "$(rtf_files)" = 2 ] || fail "files: $(ls "$home")"
echo "concurrent_writer: ok"
