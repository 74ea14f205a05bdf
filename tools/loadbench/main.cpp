// loadbench: how a big page comes into the text window, run by hand on a display (or
// offscreen).
//   loadbench FILE...
// For each page: the wall time until the text can be edited, the longest the event loop
// stood still meanwhile (what the user feels as a frozen window), the time a key typed
// right after the load takes, and the peak memory of the process so far.
// LOADBENCH_AT_ONCE=1 reads each page in one go on the window's thread instead, as small
// pages are, for comparison.
#include "pages/PageController.h"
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
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStill = qMax(longestStill, sinceTick.restart());
        });
        QEventLoop loaded;
        QObject::connect(&pages, &PageController::pageLoadFinished, &loaded, &QEventLoop::quit);
        QElapsedTimer wall;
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
        ticker.stop();

        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(window.text(), &press);
        QApplication::processEvents();
        const qint64 keyMs = key.elapsed();
        std::printf("%s: %.1f MB, %s; editable after %lld ms, event loop still at most %lld ms, "
                    "a key %lld ms, peak memory %s, %d characters\n",
                    qPrintable(file.fileName()), file.size() / 1e6,
                    background ? "background" : "at once", editable, longestStill, keyMs,
                    qPrintable(peakMemory()), window.text()->document()->characterCount());
    }
    return 0;
}
