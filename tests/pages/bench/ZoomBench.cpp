// One zoom step on a long page shown in the text control, timed until the control has
// painted again. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench_zoom [paragraphs]
#include "pages/RichTextEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int paragraphs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    RichTextEdit text;
    text.resize(400, 300);
    text.show();
    QTextCursor cursor(text.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < paragraphs; ++i) {
        cursor.insertText(QStringLiteral("alpha beta gamma delta "));
        cursor.insertText(QStringLiteral("bold "), bold);
        cursor.insertText(QStringLiteral("epsilon zeta eta theta iota kappa\n"), QTextCharFormat());
    }
    text.setTextCursor(QTextCursor(text.document()));
    text.viewport()->grab();
    for (int percent : {200, 50, 400, 100}) {
        QElapsedTimer t;
        t.start();
        text.setZoomPercent(percent);
        text.viewport()->grab();
        std::printf("%d paragraphs, zoom to %d %%: painted after %.1f ms\n", paragraphs, percent,
                    t.nsecsElapsed() / 1e6);
    }
    return 0;
}
