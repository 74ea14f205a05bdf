// editorbench: what opening a page costs in the text control, run by hand offscreen.
//   editorbench FILE...
// For each page: the reader alone (into a bare document, then its plain text, as
// rtfconv --text does), the text control's load up to its first paint, and one character
// typed at the end of the page until it is painted. CPU time of this process in ms.
// EDITORBENCH_KEYS=N types N characters and gives the mean, so that a profiler run over
// the whole bench sees mostly keystrokes.
#include "pages/RichTextEdit.h"
#include "platform/HeapTuning.h"
#include "text/RtfFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <time.h>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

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

void waitForPaint(PaintWatch &watch)
{
    watch.painted = false;
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void bench(const QString &path)
{
    double start = cpuMs();
    {
        QTextDocument document;
        if (!RtfFile::load(path, &document))
            return;
        (void)document.toPlainText();
    }
    const double readerMs = cpuMs() - start;

    // The text window's control at its designed size.
    RichTextEdit edit;
    edit.resize(231, 215);
    PaintWatch watch;
    edit.viewport()->installEventFilter(&watch);
    edit.show();
    waitForPaint(watch);

    start = cpuMs();
    edit.loadFile(path);
    waitForPaint(watch);
    const double openMs = cpuMs() - start;

    edit.setFocus();
    edit.moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const int keys = std::max(1, qEnvironmentVariableIntValue("EDITORBENCH_KEYS"));
    start = cpuMs();
    for (int i = 0; i < keys; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&edit, &key);
        waitForPaint(watch);
    }
    const double keyMs = (cpuMs() - start) / keys;
    std::printf(
        "  %-40s reader %8.0f ms   open to first paint %8.0f ms (%.2f x reader)   key %8.0f ms\n",
        qPrintable(path.section(u'/', -1)), readerMs, openMs, openMs / readerMs, keyMs);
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
