/*
 * Checks that ApplyTransparency() turns two percentages into window opacities, and leaves both
 * windows opaque when its last argument is false.
 */
#include "skin/Transparency.h"

#include <QTest>
#include <QWidget>

class TestTransparency : public QObject
{
    Q_OBJECT
private slots:
    void appliesBothOpacities();
    void nothingWithoutTranslucency();
};

void TestTransparency::appliesBothOpacities()
{
    QWidget skin;
    QWidget text;
    ApplyTransparency(&skin, &text, 50, 100, true);
    // Half of 255 is 127.5; the whole step below is expected, while qRound() of an exact half
    // would give 128.
    QCOMPARE(qRound(skin.windowOpacity() * 255), 127);
    QCOMPARE(text.windowOpacity(), 1.0);
    ApplyTransparency(&skin, &text, 100, 0, true);
    QCOMPARE(skin.windowOpacity(), 1.0);
    QCOMPARE(text.windowOpacity(), 0.0);
}

void TestTransparency::nothingWithoutTranslucency()
{
    QWidget skin;
    QWidget text;
    ApplyTransparency(&skin, &text, 50, 20, false);
    QCOMPARE(skin.windowOpacity(), 1.0);
    QCOMPARE(text.windowOpacity(), 1.0);
}

QTEST_MAIN(TestTransparency)
#include "tst_transparency.moc"
