#include "app/OffScreen.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<Desktop::Screen>)

// Where a stored window comes back to: only a window that cannot be taken by its grip
// moves, and then into the nearest screen.
class TestOffScreen : public QObject
{
    Q_OBJECT
private slots:
    void correction_data()
    {
        QTest::addColumn<QRect>("grip");
        QTest::addColumn<QList<Desktop::Screen>>("screens");
        QTest::addColumn<QPoint>("by");

        const QRect one(0, 0, 1280, 800);
        const QRect panelled(0, 30, 1280, 770);
        // The first rectangle decides whether the grip can be seen, the second where it is brought
        // to: a grip at y = 0 under the 30 px panel stays, but one from far above lands at y = 30.
        const QList<Desktop::Screen> single{{one, panelled}};
        const QList<Desktop::Screen> pair{{one, one},
                                          {QRect(1280, 0, 1024, 768), QRect(1280, 0, 1024, 768)}};

        QTest::newRow("inside kept exactly") << QRect(200, 100, 300, 200) << single << QPoint();
        QTest::newRow("under the panel kept") << QRect(0, 0, 300, 200) << single << QPoint();
        QTest::newRow("40 px left of the right edge kept")
            << QRect(1240, 100, 300, 200) << single << QPoint();
        // Only columns 1241 to 1279 are on the screen, so the right edges are brought together:
        // 1280 - 300 = 980, and 980 - 1241 = -261.
        QTest::newRow("39 px showing comes back")
            << QRect(1241, 100, 300, 200) << single << QPoint(-261, 0);
        QTest::newRow("40 px above the bottom kept")
            << QRect(100, 760, 300, 200) << single << QPoint();
        QTest::newRow("far left and above")
            << QRect(-99999, -99999, 300, 200) << single << QPoint(99999, 100029);
        QTest::newRow("far right and below")
            << QRect(50000, 40000, 300, 200) << single << QPoint(50000 - 980, 40000 - 600) * -1;
        QTest::newRow("small grip wholly inside kept")
            << QRect(10, 10, 20, 10) << single << QPoint();
        QTest::newRow("larger than the screen to its corner")
            << QRect(-5000, -5000, 3000, 2000) << single << QPoint(5000, 5030);
        QTest::newRow("second screen unplugged: nearest is the first")
            << QRect(2000, 300, 300, 200) << single << QPoint(-1020, 0);
        QTest::newRow("on the second screen kept")
            << QRect(2000, 300, 300, 200) << pair << QPoint();
        // The second screen ends at 1280 + 1024 = 2304, so the grip goes to x = 2304 - 300 = 2004,
        // which is 396 less than 2400.
        QTest::newRow("beyond the second screen comes to it")
            << QRect(2400, 300, 300, 200) << pair << QPoint(-396, 0);
        QTest::newRow("across both screens kept") << QRect(1200, 300, 300, 200) << pair << QPoint();
    }

    void correction()
    {
        QFETCH(QRect, grip);
        QFETCH(QList<Desktop::Screen>, screens);
        QFETCH(QPoint, by);
        QCOMPARE(OffScreen::correction(grip, screens), by);
    }

    // A framed window shown at twice the scale: the whole skin comes onto the screen.
    void fitting_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QList<Desktop::Screen>>("screens");
        QTest::addColumn<QPoint>("by");
        const QRect small(0, 0, 640, 400);
        const QList<Desktop::Screen> single{{small, QRect(0, 30, 640, 370)}};
        const QList<Desktop::Screen> pair{{small, small}, {QRect(640, 0, 800, 600), QRect()}};
        QTest::newRow("inside kept") << QRect(10, 10, 420, 300) << single << QPoint();
        QTest::newRow("under the panel kept") << QRect(0, 0, 420, 300) << single << QPoint();
        QTest::newRow("bottom cut off") << QRect(200, 100, 420, 400) << single << QPoint(0, -100);
        QTest::newRow("taller than the screen to its top")
            << QRect(50, 100, 420, 500) << single << QPoint(0, -100);
        QTest::newRow("left and above") << QRect(-30, -5, 420, 300) << single << QPoint(30, 5);
        QTest::newRow("onto the screen showing most")
            << QRect(600, 100, 420, 300) << pair << QPoint(40, 0);
        QTest::newRow("off both to the nearest")
            << QRect(3000, 100, 420, 300) << pair << QPoint(1020 - 3000, 0);
    }
    void fitting()
    {
        QFETCH(QRect, box);
        QFETCH(QList<Desktop::Screen>, screens);
        QFETCH(QPoint, by);
        QCOMPARE(OffScreen::fitting(box, screens), by);
    }
};

QTEST_MAIN(TestOffScreen)
#include "tst_offscreen.moc"
