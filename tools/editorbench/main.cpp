// editorbench: what opening a page costs in the text control, run by hand offscreen.
//   editorbench FILE...
// For each page: the reader alone (into a bare document, then its plain text, as
// rtfconv --text does); how much of that the document's own inserting takes, by inserting
// the text and formats the reader produced, run by run, into a fresh document (what any
// reader that builds a QTextDocument through a cursor spends besides its parsing); the
// text control's load up to its first paint; and one character typed at the end of the
// page until it is painted. CPU time of this process in ms.
// EDITORBENCH_KEYS=N types N characters and gives the mean, so that a profiler run over
// the whole bench sees mostly keystrokes.
// EDITORBENCH_SPELL=1 runs it all with the spelling check on (the system's dictionaries,
// read before the page), and adds the check that follows the opening and the keys, which
// the program runs once the user pauses. "again" reads the page once more over itself.
#include "ProcessCpu.h"
#include "editing/PopupMenu.h"
#include "pages/RichTextEdit.h"
#include "platform/HeapTuning.h"
#include "spell/SpellCheck.h"
#include "spell/SpellUnderline.h"
#include "text/RtfFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

namespace {

// Notes when the control's viewport has been painted.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Inserts a loaded page's paragraphs and runs into a fresh document the way the reader's
// builder does (undo off, one edit block, one insertion per run); returns the CPU ms.
// Pictures and tables are not carried over: the benchmark pages have none.
double insertingAlone(const QTextDocument &page)
{
    struct Run
    {
        QString text;
        QTextCharFormat format;
    };
    struct Paragraph
    {
        QTextBlockFormat format;
        QTextCharFormat marks;
        QList<Run> runs;
    };
    QList<Paragraph> paragraphs;
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
        Paragraph p{b.blockFormat(), b.charFormat(), {}};
        for (auto it = b.begin(); !it.atEnd(); ++it)
            p.runs.append({it.fragment().text(), it.fragment().charFormat()});
        paragraphs.append(std::move(p));
    }
    const double start = processCpuMs();
    QTextDocument copy;
    copy.setUndoRedoEnabled(false);
    QTextCursor cursor(&copy);
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph &p : std::as_const(paragraphs)) {
        if (first) {
            cursor.setBlockFormat(p.format);
            cursor.setBlockCharFormat(p.marks);
            first = false;
        } else {
            cursor.insertBlock(p.format, p.marks);
        }
        for (const Run &r : p.runs)
            cursor.insertText(r.text, r.format);
    }
    cursor.endEditBlock();
    const double ms = processCpuMs() - start;
    if (copy.characterCount() != page.characterCount())
        std::fprintf(stderr, "editorbench: the copy has %d characters, the page %d\n",
                     copy.characterCount(), page.characterCount());
    return ms;
}

void waitForPaint(PaintWatch &watch)
{
    watch.painted = false;
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void bench(const QString &path)
{
    double start = processCpuMs();
    double insertingMs = 0;
    double setAside = 0; // the inserting measured beside the reader is not the reader's
    {
        QTextDocument document;
        if (!RtfFile::load(path, &document))
            return;
        (void)document.toPlainText();
        const double asideStart = processCpuMs();
        insertingMs = insertingAlone(document);
        setAside = processCpuMs() - asideStart;
    }
    const double readerMs = processCpuMs() - start - setAside;

    // The text window's control at its designed size.
    RichTextEdit edit;
    edit.resize(231, 215);
    PaintWatch watch;
    edit.viewport()->installEventFilter(&watch);
    edit.show();
    waitForPaint(watch);
    const bool spelling = qEnvironmentVariableIntValue("EDITORBENCH_SPELL") != 0;
    QTemporaryDir programFolder;
    PopupMenu menu;
    std::unique_ptr<SpellCheck> spell;
    if (spelling) {
        spell = std::make_unique<SpellCheck>(&edit, &menu, programFolder.path(), nullptr);
        spell->setOn(true);
        // Read as the program reads them, on a thread of their own (and so in a heap arena
        // apart from the page's).
        bool ready = false;
        QObject::connect(spell.get(), &SpellCheck::engineReady, [&ready] { ready = true; });
        spell->underline()->checkNow();
        if (!spell->available())
            std::fprintf(stderr, "editorbench: no spelling dictionaries\n");
        while (spell->available() && !ready)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    start = processCpuMs();
    edit.loadFile(path);
    waitForPaint(watch);
    const double openMs = processCpuMs() - start;
    double openCheckMs = 0;
    if (spell) {
        start = processCpuMs();
        spell->underline()->checkNow();
        openCheckMs = processCpuMs() - start;
    }

    edit.setFocus();
    edit.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const int keys = std::max(1, qEnvironmentVariableIntValue("EDITORBENCH_KEYS"));
    start = processCpuMs();
    for (int i = 0; i < keys; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&edit, &key);
        waitForPaint(watch);
    }
    const double keyMs = (processCpuMs() - start) / keys;
    double keyCheckMs = 0;
    if (spell) {
        start = processCpuMs();
        spell->underline()->checkNow();
        keyCheckMs = processCpuMs() - start;
    }
    const int marks = int(edit.extraSelections().size());
    // The page read again over itself, as a page switch does; with the spelling check, over
    // the marks of the words it found.
    start = processCpuMs();
    edit.loadFile(path);
    waitForPaint(watch);
    const double againMs = processCpuMs() - start;
    std::printf("  %-24s reader %6.0f ms (inserting alone %6.0f ms)   open to first paint %6.0f ms"
                " (%.2f x reader)   key %6.1f ms   again %6.0f ms\n",
                qPrintable(path.section(u'/', -1)), readerMs, insertingMs, openMs,
                openMs / readerMs, keyMs, againMs);
    if (spell)
        std::printf("  %-24s spelling: check after opening %6.1f ms, check after the keys %6.1f ms,"
                    " marks %d\n",
                    "", openCheckMs, keyCheckMs, marks);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    HeapTuning::keepLargeBlocks(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const QString &path : app.arguments().mid(1))
        bench(path);
    return 0;
}
