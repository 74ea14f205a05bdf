// loadbench: how a big page comes into the text window, run by hand on a display (or
// offscreen).
//   loadbench FILE...
// For each page: the wall time until the text can be edited, the longest the event loop
// stood still meanwhile (what the user feels as a frozen window), the time a key typed
// right after the load takes, and the peak memory of the process so far. After the load the
// event loop runs on for LOADBENCH_AFTER_MS (10 000 by default) while the layout goes on,
// and the longest stand-still then is shown too.
// LOADBENCH_AT_ONCE=1 reads each page in one go on the window's thread instead, as small
// pages are, for comparison.
#include "pages/PageController.h"
#include "pages/PartNavigator.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>

namespace {

QString peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    return QStringLiteral("?");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FakeDesktop desktop;
    TextWindow window(&desktop);
    window.setSizeTwips(6000, 6000);
    window.setTextSizeTwips(6000, 6000);
    window.show();
    for (int i = 1; i < argc; ++i) {
        const QFileInfo file(QString::fromLocal8Bit(argv[i]));
        PageController pages(window.text(), file.absolutePath(), nullptr);
        pages.setCurrentPagePath(file.absoluteFilePath());
        pages.store().setPageLoaded(false);

        QElapsedTimer sinceTick;
        qint64 longestStill = 0;
        qint64 lastStallAt = 0; // when the event loop last stood still for over 30 ms
        QElapsedTimer wall;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 still = sinceTick.restart();
            longestStill = qMax(longestStill, still);
            if (still > 30) {
                lastStallAt = wall.elapsed();
                if (qEnvironmentVariableIsSet("LOADBENCH_STALLS"))
                    std::fprintf(stderr, "stall %lld ms at %lld ms\n", still, lastStallAt);
            }
        });
        QEventLoop loaded;
        QObject::connect(&pages, &PageController::pageLoadFinished, &loaded, &QEventLoop::quit);
        wall.start();
        sinceTick.start();
        ticker.start();
        // LOADBENCH_AT_ONCE=1: the whole page read into the window in one go, for comparison.
        const bool atOnce = qEnvironmentVariableIntValue("LOADBENCH_AT_ONCE") == 1;
        const bool background =
            atOnce ? !window.text()->loadFile(file.absoluteFilePath())
                   : pages.loadCurrentPage() && pages.loading();
        if (background)
            loaded.exec();
        const qint64 editable = wall.elapsed();
        longestStill = qMax(longestStill, sinceTick.elapsed());
        // The layout goes on after the text is in: the window must stay as lively.
        const qint64 loadStill = longestStill;
        longestStill = 0;
        QElapsedTimer after;
        after.start();
        const int afterMs = qEnvironmentVariableIsSet("LOADBENCH_AFTER_MS")
                                ? qEnvironmentVariableIntValue("LOADBENCH_AFTER_MS")
                                : 10000;
        while (after.elapsed() < afterMs)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const qint64 layoutStill = longestStill;
        ticker.stop();

        const auto typeKey = [&] {
            QElapsedTimer key;
            key.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(window.text(), &press);
            QApplication::processEvents();
            return key.elapsed();
        };
        const qint64 keyMs = typeKey();
        const qint64 secondKeyMs = typeKey();
        // Ctrl+End: to the end of the page (its last part, for a page in parts), until the
        // caret stands there; then a key there.
        longestStill = 0;
        sinceTick.restart();
        ticker.start();
        QElapsedTimer toEnd;
        toEnd.start();
        QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(window.text(), &ctrlEnd);
        const int endPosition = window.text()->document()->characterCount() - 1;
        while (toEnd.elapsed() < 120000 &&
               (pages.parts()->switching() ||
                window.text()->textCursor().position() != endPosition))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        const qint64 endMs = toEnd.elapsed();
        longestStill = qMax(longestStill, sinceTick.elapsed());
        const qint64 endStill = longestStill;
        ticker.stop();
        const qint64 endKeyMs = typeKey();
        std::printf("%s: %d part(s); Ctrl+End there after %lld ms, still at most %lld ms; keys "
                    "at the top %lld and %lld ms, at the end %lld ms\n",
                    qPrintable(file.fileName()), pages.parts()->partCount(), endMs, endStill, keyMs,
                    secondKeyMs, endKeyMs);
        std::printf("%s: %.1f MB, %s; editable after %lld ms, event loop still at most %lld ms "
                    "while loading and %lld ms in the %d ms after (the last stand-still over "
                    "30 ms at %lld ms), a key %lld ms, peak memory %s, %d characters\n",
                    qPrintable(file.fileName()), file.size() / 1e6,
                    background ? "background" : "at once", editable, loadStill, layoutStill,
                    afterMs, lastStallAt, keyMs, qPrintable(peakMemory()),
                    window.text()->document()->characterCount());
    }
    return 0;
}
