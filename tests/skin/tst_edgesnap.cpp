/*
 * Checks three small functions of the skin window: snapping a position to the screen edges,
 * turning an opacity percentage into an alpha value, and formatting the clock. Each has a data
 * slot that Qt Test runs first, and the test slot of the same name then runs once per row.
 */
#include "skin/ClockText.h"
#include "skin/EdgeSnap.h"

#include <QTest>

class TestEdgeSnap : public QObject
{
    Q_OBJECT
private slots:
    void snap_data();
    void snap();
    void alpha_data();
    void alpha();
    void clock_data();
    void clock();
};

void TestEdgeSnap::snap_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QPointF>("snapped");

    // With this window the right bound is 15360 - 3000 = 12360 and the bottom bound 11520 - 2000 =
    // 9520.
    const QSizeF screen(15360, 11520);
    const QSizeF window(3000, 2000);
    QTest::newRow("left 150 goes to 0")
        << QPointF(150, 5000) << window << screen << QPointF(0, 5000);
    // The reach is 200 and the comparison is strict: 199 snaps, 200 does not. On the right this
    // means anything above 12360 - 200 = 12160.
    QTest::newRow("left 200 stays") << QPointF(200, 5000) << window << screen << QPointF(200, 5000);
    QTest::newRow("off screen left goes to 0")
        << QPointF(-500, 5000) << window << screen << QPointF(0, 5000);
    QTest::newRow("top 199 goes to 0")
        << QPointF(5000, 199) << window << screen << QPointF(5000, 0);
    QTest::newRow("one twip past the right bound")
        << QPointF(12161, 5000) << window << screen << QPointF(12360, 5000);
    QTest::newRow("on the right bound stays")
        << QPointF(12160, 5000) << window << screen << QPointF(12160, 5000);
    QTest::newRow("past the bottom bound")
        << QPointF(5000, 9400) << window << screen << QPointF(5000, 9520);
    // The bound is 15360 - 16000 = -640. At 100 the left edge is within reach too, but the right
    // edge wins.
    QTest::newRow("wider than the screen ends on the right edge")
        << QPointF(100, 5000) << QSizeF(16000, 2000) << screen << QPointF(-640, 5000);
    QTest::newRow("corner") << QPointF(12300, 9500) << window << screen << QPointF(12360, 9520);
    // The bound is computed in single precision: 2^24 + 1 becomes 2^24.
    QTest::newRow("single precision bound") << QPointF(16777016.5, 5000) << QSizeF(0, 2000)
                                            << QSizeF(16777217, 11520) << QPointF(16777217, 5000);
}

void TestEdgeSnap::snap()
{
    QFETCH(QPointF, at);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, screen);
    QFETCH(QPointF, snapped);
    // In the single precision row the limit is 16777216 - 200 = 16777016, so 16777016.5 snaps. In
    // double precision it would be 16777017 and the window would stay. The target itself keeps the
    // exact 16777217.
    QCOMPARE(
        SnapToEdges(at.x(), at.y(), size.width(), size.height(), screen.width(), screen.height()),
        snapped);
}

void TestEdgeSnap::alpha_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("alpha");
    QTest::newRow("100") << 100.0 << 255;
    // Half of 255 is 127.5 and gives 127, while 1 percent is 2.55 and gives 3, so neither plain
    // truncation nor rounding halves up fits both rows.
    QTest::newRow("50") << 50.0 << 127;
    QTest::newRow("20") << 20.0 << 51;
    QTest::newRow("1") << 1.0 << 3;
    QTest::newRow("0") << 0.0 << 0;
}

void TestEdgeSnap::alpha()
{
    QFETCH(double, percent);
    QFETCH(int, alpha);
    QCOMPARE(OpacityAlpha(percent), alpha);
}

void TestEdgeSnap::clock_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("C") << "C"
                       << "13:52:33";
    QTest::newRow("ru_RU") << "ru_RU"
                           << "13:52:33";
    QTest::newRow("en_US") << "en_US"
                           << "1:52:33 PM";
}

void TestEdgeSnap::clock()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // An afternoon time tells the 24-hour locales from the 12-hour one.
    QCOMPARE(ClockText(QTime(13, 52, 33), QLocale(locale)), text);
}

QTEST_GUILESS_MAIN(TestEdgeSnap)
#include "tst_edgesnap.moc"
