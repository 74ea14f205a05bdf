#!/usr/bin/env bash
# Another program writes the open page, as a sync client (a hidden temporary file renamed
# over it) or an editor (in place) does: an unedited page takes the new text up, an
# edited one keeps both versions as pages and says so in the window, a page deleted while edited
# gets the user's text back. Nothing typed or written by the other program is lost.
set -euo pipefail
PLUMKA=$1 RTFCONV=$2
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/one_copy.sh"

type_at_end() { xdotool key ctrl+End; xdotool type --delay 30 "$1"; }
# The typed text reached the document (it is in a journal): keys still on their way would
# land after the other program's write.
journaled() { find "$XDG_STATE_HOME" -name '.*.journal' -exec "$RTFCONV" --journal {} \; 2>/dev/null | grep -F -- "$1" >/dev/null; }
copies() { find "$home" -maxdepth 1 -name 'Главная страница (изменена другой программой *).rtf'; }

text_only_home "$PLUMKA"
rtf 'first version' > "$page"

# 1. Unedited: the sync client's version comes in; what the user then types goes on it.
start
rtf 'second version from elsewhere' > "$home/.syncthing.Главная страница.rtf.tmp"
mv "$home/.syncthing.Главная страница.rtf.tmp" "$page"
sleep 2
type_at_end ' and mine'
quit
[ "$(text_of "$page")" = 'second version from elsewhere and mine' ] || fail "page after reload: $(text_of "$page")"
[ -z "$(copies)" ] || fail "a copy for an unedited page: $(copies)"

# 2. Edited: an editor rewrites the page in place. Its version becomes a page of its own,
# the user's text is saved to the page at once, and a notice in the window says so, no box
# that would take the keyboard.
start
type_at_end ' edited'
until_true "journaled ' edited'" 20 || fail "the typing did not arrive"
rtf 'third version, by an editor' > "$page.new"; cat "$page.new" > "$page"; rm "$page.new"
until_true '[ -n "$(copies)" ]' 10 || fail "no copy of the other version"
[ "$(text_of "$(copies)")" = 'third version, by an editor' ] || fail "copy holds: $(text_of "$(copies)")"
until_true '[ "$(text_of "$page")" = "second version from elsewhere and mine edited" ]' 10 || fail "user's text not saved: $(text_of "$page")"
sleep 0.5 # a box would be up by now
[ "$(xdotool search --onlyvisible --name '^Plumka$' | grep -vc "^$win\$")" = 0 ] || fail "a box took the keyboard"

# 3. Deleted while edited: the user's text is saved again, nothing asked. The keys typed
# with the notice up went into the text.
type_at_end ' more'
until_true "journaled ' more'" 20 || fail "the second typing did not arrive"
rm "$page"
until_true '[ -f "$page" ]' 10 || fail "the user's text was not saved after the deletion"
[ "$(xdotool search --onlyvisible --name '^Plumka$' | grep -vc "^$win\$")" = 0 ] || fail "a box after the deletion"
quit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[ "$(text_of "$page")" = 'second version from elsewhere and mine edited more' ] || fail "page at the end: $(text_of "$page")"
[ "$(copies | wc -l)" = 1 ] || fail "copies: $(copies)"
echo "outside_writer: ok"
