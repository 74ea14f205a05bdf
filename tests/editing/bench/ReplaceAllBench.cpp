// Replace all on a large page shown in a text control, timed. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_replaceall [matches] [--per-match] [--one-paragraph]
// --per-match times the plain loop (one cursor edit per match, no edit block) on the
// same page for comparison; --one-paragraph makes the page a single paragraph.
#include "editing/FindReplace.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdio>

namespace {

// About 2 MB: lines of 80 characters, four matches of "needle" in each.
QString page(int matches, bool oneParagraph)
{
    QString line = QStringLiteral("lorem needle ipsum dolor Needle sit amet, consectetur neEdle adipiscing NEEDLE x\n");
    if (oneParagraph)
        line.back() = QLatin1Char(' ');
    QString text;
    text.reserve((matches / 4 + 1) * line.size());
    for (int i = 0; i < matches / 4; ++i)
        text += line;
    return text;
}

// Time until the control has painted again, and until the whole page is laid out (which
// the control otherwise does in steps while the user goes on working).
std::pair<double, double> settle(QTextEdit &edit)
{
    QElapsedTimer t;
    t.start();
    edit.viewport()->grab();
    const double painted = t.nsecsElapsed() / 1e6;
    edit.document()->documentLayout()->documentSize();
    return {painted, t.nsecsElapsed() / 1e6};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int matches = args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : 100000;
    const bool perMatch = args.contains(QStringLiteral("--per-match"));
    const bool oneParagraph = args.contains(QStringLiteral("--one-paragraph"));

    QTextEdit edit;
    edit.resize(600, 400);
    edit.setPlainText(page(matches, oneParagraph));
    edit.show();
    settle(edit);
    std::printf("page: %lld characters, %d paragraphs\n", qlonglong(edit.document()->characterCount() - 1),
                edit.document()->blockCount());

    QElapsedTimer t;
    t.start();
    int done = 0;
    if (perMatch) {
        QTextCursor cursor = FindReplace::Find(edit.document(), QStringLiteral("needle"), 0);
        while (!cursor.isNull()) {
            cursor.insertText(QStringLiteral("pin"));
            ++done;
            cursor = FindReplace::Find(edit.document(), QStringLiteral("needle"), cursor.position());
        }
    } else {
        done = FindReplace::replaceAll(edit.document(), QStringLiteral("needle"), QStringLiteral("pin"));
    }
    const double replaceMs = t.nsecsElapsed() / 1e6;
    const auto [paintMs, layoutMs] = settle(edit);
    std::printf("%s: %d replacements in %.1f ms; then painted in %.1f ms, whole page laid out in %.1f ms\n",
                perMatch ? "per-match loop" : "replaceAll", done, replaceMs, paintMs, layoutMs);

    t.restart();
    edit.undo();
    const double undoMs = t.nsecsElapsed() / 1e6;
    std::printf("one undo: %.1f ms, every match back: %s\n", undoMs,
                edit.toPlainText().count(QStringLiteral("needle"), Qt::CaseInsensitive) == done ? "yes" : "no");
    return 0;
}
