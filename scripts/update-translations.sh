#!/usr/bin/env bash
# Refreshes translations/plumka_*.ts from the texts of src/ (every tr(), QT_TR_NOOP and
# QCoreApplication::translate), then lists each text that has no translation yet. Run it
# after a merge: new texts come in marked unfinished; translate them (Qt Linguist, or the
# <translation> element by hand, dropping type="unfinished") and build: the test
# tst_translations fails while any text is unfinished. Texts gone from src/ are dropped.
# lupdate is Debian's qt6-l10n-tools.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
cd "$root"
status=0
for ts in translations/plumka_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#plumka_}
    # No line numbers: they would change the file with every edit of the sources.
    "$lupdate" -silent -recursive -extensions cpp,h -locations none -no-obsolete \
        -source-language ru -target-language "$language" src -ts "$ts"
    # Each unfinished message, as "context: source text".
    unfinished=$(awk '
        /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation type="unfinished"/ { print "  " context ": " source }
    ' "$ts")
    if [ -n "$unfinished" ]; then
        echo "$ts: texts without a translation (translate them, then remove type=\"unfinished\"):"
        echo "$unfinished"
        status=1
    else
        echo "$ts: every text is translated"
    fi
done
exit $status
