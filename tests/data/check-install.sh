#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: every
# installed file, and the menu entry and AppStream description as the desktop's own
# validators read them; the licence; the autostart entry the program writes (through
# autostart-probe, which drives the program's own code).
set -euo pipefail
build=$1
probe=$2
source=$3
prefix=$(mktemp -d)
config=$(mktemp -d)
trap 'rm -rf "$prefix" "$config"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
need() {
    if [ ! -s "$prefix/$1" ]; then
        echo "missing: $1"
        fail=1
    fi
}
need bin/plumka
need share/plumka/plumka.chm
need share/plumka/plumka_en.chm
need share/plumka/translations/plumka_en.qm
need share/plumka/Skins/Default/skin.ini
need share/plumka/Skins/Default/main.bmp
need share/applications/plumka.desktop
need share/metainfo/org.example.plumka.metainfo.xml
need share/man/man1/plumka.1.gz
need share/man/ru/man1/plumka.1.gz
need share/doc/plumka/copyright
need share/doc/plumka/changelog.Debian.gz
need share/icons/hicolor/scalable/apps/plumka.svg
for n in 16 22 24 32 48 64 128 256; do
    need "share/icons/hicolor/${n}x${n}/apps/plumka.png"
done
[ -x "$prefix/bin/plumka" ] || { echo "bin/plumka is not executable"; fail=1; }
gzip -t "$prefix/share/man/man1/plumka.1.gz" || fail=1
gzip -t "$prefix/share/doc/plumka/changelog.Debian.gz" || fail=1

# The licence: the whole GPL 3 text with the sources, named by the package and AppStream.
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 ||
    { echo "LICENSE is not the text of the GPL version 3"; fail=1; }
grep -qx 'License: GPL-3+' "$prefix/share/doc/plumka/copyright" ||
    { echo "the copyright file names no GPL-3+ licence"; fail=1; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$prefix/share/metainfo/org.example.plumka.metainfo.xml" ||
    { echo "the AppStream data names no GPL-3.0-or-later licence"; fail=1; }

# desktop-file-validate reports hints and warnings on its output without failing.
desktop=$prefix/share/applications/plumka.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail=1
if [ -n "$report" ]; then
    echo "$report"
    fail=1
fi
grep -qx 'Icon=plumka' "$desktop" || { echo "the entry does not name the plumka icon"; fail=1; }
# "Open with" hands the file to the running copy; the action brings it forward.
grep -qx 'Exec=plumka %f' "$desktop" || { echo "the entry does not take a file"; fail=1; }
grep -qx 'MimeType=text/rtf;application/rtf;' "$desktop" || { echo "the entry opens no RTF"; fail=1; }
grep -qx 'Exec=plumka --show' "$desktop" || { echo "the entry has no action to show Plumka"; fail=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.plumka.metainfo.xml" || fail=1

# The autostart entry: written for the installed binary and a program folder whose name
# needs quoting, valid for the desktop, read back, switched off by the desktop, removed.
entry=$config/autostart/plumka.desktop
home="$config/my notes"
state() { "$probe" "$config" "$prefix/bin/plumka" "$home" state; }
"$probe" "$config" "$prefix/bin/plumka" "$home" on || { echo "autostart entry not written"; fail=1; }
if [ -f "$entry" ]; then
    report=$(desktop-file-validate "$entry" 2>&1) || fail=1
    [ -z "$report" ] || { echo "$report"; fail=1; }
    grep -qxF "Exec=env \"PLUMKA_HOME=$home\" $prefix/bin/plumka" "$entry" ||
        { echo "the autostart entry starts something else:"; grep Exec "$entry"; fail=1; }
    grep -qxF "TryExec=$prefix/bin/plumka" "$entry" ||
        { echo "the autostart entry does not name the program it needs"; fail=1; }
else
    echo "no autostart entry at $entry"
    fail=1
fi
[ "$(state)" = on ] || { echo "the written autostart entry reads as off"; fail=1; }
echo 'Hidden=true' >> "$entry"
[ "$(state)" = off ] || { echo "an entry the desktop switched off reads as on"; fail=1; }
"$probe" "$config" "$prefix/bin/plumka" "$home" off || { echo "autostart entry not removed"; fail=1; }
[ ! -e "$entry" ] || { echo "the autostart entry is still there"; fail=1; }
[ "$(state)" = off ] || { echo "the removed autostart entry reads as on"; fail=1; }

[ "$fail" = 0 ] && echo "installed files are complete and valid"
exit "$fail"
