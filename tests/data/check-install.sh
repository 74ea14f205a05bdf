#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: every
# installed file, and the menu entry and AppStream description as the desktop's own
# validators read them.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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
need share/plumka/Skins/Default/skin.ini
need share/plumka/Skins/Default/main.bmp
need share/applications/plumka.desktop
need share/metainfo/org.example.plumka.metainfo.xml
need share/man/man1/plumka.1.gz
need share/icons/hicolor/scalable/apps/plumka.svg
for n in 16 22 24 32 48 64 128 256; do
    need "share/icons/hicolor/${n}x${n}/apps/plumka.png"
done
[ -x "$prefix/bin/plumka" ] || { echo "bin/plumka is not executable"; fail=1; }
gzip -t "$prefix/share/man/man1/plumka.1.gz" || fail=1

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

[ "$fail" = 0 ] && echo "installed files are complete and valid"
exit "$fail"
