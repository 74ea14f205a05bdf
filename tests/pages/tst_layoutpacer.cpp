// A big page is laid out in slices between events, and never past the height the text
// layout can count.
#include "pages/LayoutPacer.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

struct Fixture
{
    QTextEdit text;
    Fixture()
    {
        text.resize(300, 200);
        text.show();
        // Shown and settled first: the control's first showing lays out all the text it
        // holds then.
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        QTest::qWait(20);
        QTextDocument *doc = text.document();
        // Filled without a page size, the text is not laid out yet, as a page coming in.
        const QSizeF size = doc->pageSize();
        doc->setPageSize(QSizeF(0, 0));
        QString lines;
        for (int i = 0; i < 60000; ++i)
            lines += QStringLiteral("строка длинного списка %1\n").arg(i);
        doc->setPlainText(lines);
        pacer.start();
        doc->setPageSize(size);
    }
    bool laidOut(const QTextBlock &block) const
    {
        return block.layout() && block.layout()->lineCount() > 0;
    }
    LayoutPacer pacer{text.document()};
};

} // namespace

class TestLayoutPacer : public QObject
{
    Q_OBJECT
private slots:
    // The whole page gets laid out, and other events run between the slices.
    void laysOutInSlices()
    {
        Fixture f;
        int ticks = 0;
        QTimer other;
        other.setInterval(0);
        connect(&other, &QTimer::timeout, [&] { ticks += f.pacer.running(); });
        other.start();
        QVERIFY(f.pacer.running());
        QVERIFY(!f.laidOut(f.text.document()->lastBlock()));
        QTRY_VERIFY_WITH_TIMEOUT(!f.pacer.running(), 60000);
        QVERIFY(f.laidOut(f.text.document()->lastBlock()));
        QVERIFY(!f.pacer.holding());
        QVERIFY2(ticks > 2, qPrintable(QString::number(ticks)));
        // The scroll bar reaches the whole page.
        QVERIFY(f.text.verticalScrollBar()->maximum() > 60000 * 5);
    }

    // Past the height limit nothing more is laid out ahead, and the layout's own steps stay
    // held back: they would not come back from a page taller than the layout can count.
    void stopsAtTheHeightLimit()
    {
        Fixture f;
        f.pacer.setHeightLimit(20000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.pacer.running(), 60000);
        QVERIFY(f.pacer.holding());
        for (int i = 0; i < 20; ++i)
            QTest::qWait(10); // the layout's own steps would run here
        QVERIFY(!f.laidOut(f.text.document()->lastBlock()));
        const QTextBlock reached = f.text.document()->findBlock(f.pacer.position());
        QVERIFY(f.text.document()->documentLayout()->blockBoundingRect(reached).top() >= 20000);
    }

    // Another page read into the document is the layout's own again.
    void anotherPageEndsThePacing()
    {
        Fixture f;
        f.pacer.setHeightLimit(2000);
        QTRY_VERIFY(!f.pacer.running());
        QVERIFY(f.pacer.holding());
        f.text.document()->setPlainText(QStringLiteral("a short page\nof two lines"));
        QVERIFY(!f.pacer.holding());
        QTRY_VERIFY(f.laidOut(f.text.document()->lastBlock()));
    }
};

QTEST_MAIN(TestLayoutPacer)
#include "tst_layoutpacer.moc"
