// qtbaseline: what a bare Qt Widgets program spends on the work the program is measured
// on, run by hand beside it (tools/speed-bench.sh) so that its figures can be read against
// Qt's own on the same machine:
//   qtbaseline window   a borderless window and nothing else: start to the first window
//   qtbaseline tick     the same window and a timer firing once a second: idle cost of the
//                       wakeup alone
//   qtbaseline clock    the same, and the time painted into a small rectangle of the window
//                       at each tick: idle cost of a clock that shows seconds
//   qtbaseline layout   laying out, in a bare QTextDocument at the text window's width, one
//                       paragraph of a million tab-separated cells and one of 2 MB of words,
//                       then one character typed into each (CPU ms)
#include "ProcessCpu.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class Window : public QWidget
{
public:
    explicit Window(bool clock) : m_clock(clock)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setWindowTitle(QStringLiteral("qtbaseline"));
        resize(300, 200);
    }
    // The clock's own rectangle, as a clock label would occupy it.
    QRect face() const { return {100, 10, 49, 17}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_clock)
            return;
        QPainter painter(this);
        painter.drawText(face(), Qt::AlignCenter, QTime::currentTime().toString());
    }

private:
    bool m_clock;
};

void layoutOne(const char *name, const QString &paragraph)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setTextWidth(231); // the text window's designed width in pixels
    QTextCursor cursor(&document);
    cursor.insertText(paragraph);
    double start = processCpuMs();
    (void)document.documentLayout()->documentSize();
    const double openMs = processCpuMs() - start;
    start = processCpuMs();
    cursor.insertText(QStringLiteral("x"));
    (void)document.documentLayout()->documentSize();
    std::printf("  bare Qt %-22s layout %7.0f ms CPU, one character %7.0f ms CPU\n", name, openMs,
                processCpuMs() - start);
    std::fflush(stdout);
}

int layout()
{
    QString tabs;
    for (int i = 0; i < 1000000; ++i)
        tabs += QStringLiteral("c\t");
    layoutOne("tabs-1m", tabs);
    static const QString words[] = {QStringLiteral("заметка "), QStringLiteral("notes "),
                                    QStringLiteral("встреча "), QStringLiteral("завтра ")};
    QString paragraph;
    for (int i = 0; paragraph.size() < 2000000; ++i)
        paragraph += words[i % 4];
    layoutOne("para-2mb", paragraph);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "layout") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return layout();
    }
    const bool tick = std::strcmp(mode, "tick") == 0;
    const bool clock = std::strcmp(mode, "clock") == 0;
    if (!tick && !clock && std::strcmp(mode, "window") != 0) {
        std::fputs("usage: qtbaseline window | tick | clock | layout\n", stderr);
        return 2;
    }
    // As the program does: without shared-memory image transfer, each repaint is one write
    // to the X server and no answer to wake for.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Window window(clock);
    QTimer timer;
    timer.setTimerType(Qt::CoarseTimer);
    if (tick || clock) {
        QObject::connect(&timer, &QTimer::timeout, &window, [&window, clock] {
            if (clock)
                window.repaint(window.face());
        });
        timer.start(1000);
    }
    window.show();
    return app.exec();
}
