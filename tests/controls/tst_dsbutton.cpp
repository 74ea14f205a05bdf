#include "controls/DsButton.h"

#include <QSignalSpy>
#include <QTest>

// Builds a button of a given size whose creation-time leave report is already done.
static void settle(DsButton &b, QSize size = {120, 25})
{
    b.resize(size);
    b.show();
    QCoreApplication::processEvents();
}

static void leave(DsButton &b)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &e);
}

class TestDsButton : public QObject
{
    Q_OBJECT
private slots:
    void emptyIconCellShiftsCaption();
    void hoverThenLeave();
};

void TestDsButton::emptyIconCellShiftsCaption()
{
    DsButton b(QStringLiteral("Да"));
    b.resize(120, 25);
    b.show();
    QCOMPARE(b.iconRest(), QPoint(6, 5));
    QCOMPARE(b.captionRect().center().x(), 60 + 11.5);
}

void TestDsButton::hoverThenLeave()
{
    DsButton b(QStringLiteral("Да"));
    settle(b);
    QSignalSpy out(&b, &DsButton::mouseOut);
    QTest::mouseMove(&b, QPoint(30, 10));
    QCOMPARE(b.faceColor(), DsButton::hoverFace);
    QVERIFY(b.borderVisible());
    QCOMPARE(b.iconPos(), b.iconRest() - QPoint(1, 1));
    leave(b);
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    QVERIFY(!b.borderVisible());
    QCOMPARE(b.iconPos(), b.iconRest() + QPoint(1, 1));
}

QTEST_MAIN(TestDsButton)
#include "tst_dsbutton.moc"
