/*
 * Checks that the slider's icons can be told apart, that an index out of range falls back to the
 * program's icon, and that the icon files made by icongen equal what IconArt paints. Pictures
 * taken through QPixmap are turned to premultiplied ARGB first, since QImage equality depends on
 * the format. IconArt::picture(0, size) serves as the reference for the fallback and the files.
 * PLUMKA_ICON_DIR must have been filled by icongen beforehand.
 */
#include "tray/IconArt.h"
#include "tray/TrayIcons.h"

#include <QTest>

// The program's icon and the icon slider's choices.
class TestTrayIcons : public QObject
{
    Q_OBJECT
private slots:
    void sliderPositionsGiveDistinctIcons();
    // Qt Test pairs this slot with its test by name and runs the test once per row.
    void outOfRangeIndexGivesProgramIcon_data();
    void outOfRangeIndexGivesProgramIcon();
    void smallSizesAreDrawnNotScaled();
    void buildWritesThemeSizes();
};

void TestTrayIcons::sliderPositionsGiveDistinctIcons()
{
    QList<QImage> seen;
    for (int i = 0; i < IconArt::iconCount; ++i) {
        const QImage image = TrayIcons::icon(i).pixmap(32).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), QSize(32, 32));
        for (const QImage &other : seen)
            QVERIFY2(image != other, qPrintable(QStringLiteral("icon %1 repeats").arg(i)));
        seen.append(image);
    }
    QCOMPARE(TrayIcons::programIcon().pixmap(32).toImage().convertToFormat(
                 QImage::Format_ARGB32_Premultiplied),
             seen.first());
}

void TestTrayIcons::outOfRangeIndexGivesProgramIcon_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("past the slider") << 4;
    QTest::newRow("far off") << 1000;
}

void TestTrayIcons::outOfRangeIndexGivesProgramIcon()
{
    QFETCH(int, index);
    const QImage got = TrayIcons::icon(index).pixmap(16).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    // picture() is compared as returned, so it has to deliver premultiplied ARGB itself.
    QCOMPARE(got, IconArt::picture(0, 16));
}

// A scaled-down big picture smears the stem over two columns and never reaches full cover;
// the 16-px plum is painted on whole pixels.
void TestTrayIcons::smallSizesAreDrawnNotScaled()
{
    const QImage small = IconArt::picture(0, 16);
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(qAlpha(small.pixel(7, 2)), 255); // the stem
    QCOMPARE(qAlpha(small.pixel(6, 2)), 0);
    QCOMPARE(qAlpha(small.pixel(0, 15)), 0);   // a corner stays clear
    QCOMPARE(qAlpha(small.pixel(8, 10)), 255); // the body
}

void TestTrayIcons::buildWritesThemeSizes()
{
    // A size listed here must be in icongen's list too, or its image is null; 16 stands for
    // hicolor/16x16/apps/plumka.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            QStringLiteral("%1/hicolor/%2x%2/apps/plumka.png").arg(PLUMKA_ICON_DIR).arg(size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // PNG keeps straight alpha, hence the conversion before comparing.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 IconArt::picture(0, size));
    }
}

QTEST_MAIN(TestTrayIcons)
#include "tst_trayicons.moc"
