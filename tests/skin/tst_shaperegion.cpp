/*
 * Checks how a skin picture becomes a window region: exactly white pixels are cut out, everything
 * else on the surface stays. Small pictures on a 20 x 10 surface cover the single rules with
 * outlines written by hand, and expectedShape() supplies the outline where that would be tedious.
 * One large drawn frame then checks the same at ordinary size, along with the number of
 * rectangles.
 */
#include "skin/ShapeRegion.h"

#include <QPainter>
#include <QTest>

namespace {

// Twips per pixel that make the 8775 x 7740 twips surface 20 x 10 pixels.
constexpr double smallX = 8775.0 / 20;
constexpr double smallY = 7740.0 / 10;
const QRect smallSurface(0, 0, 20, 10);

// The constructor leaves the pixels uninitialised, so the fill is needed before a test changes
// single ones.
QImage picture(int w, int h, QRgb fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The outline pixel by pixel: every surface pixel that is not exactly white.
QRegion expectedShape(const QImage &image, QSize surface)
{
    // Slow but simple on purpose of comparison: it adds one square per pixel and shares no code
    // with BuildShapeRegion. Surface pixels beyond the picture count as a grey that is not white,
    // so they belong to the shape. The mask removes the alpha byte before the comparison.
    QRegion r;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const bool inPicture = x < image.width() && y < image.height();
            const QRgb rgb = inPicture ? image.pixel(x, y) & 0xFFFFFF : 0xD4D0C8;
            if (rgb != 0xFFFFFF)
                r += QRect(x, y, 1, 1);
        }
    }
    return r;
}

} // namespace

class TestShapeRegion : public QObject
{
    Q_OBJECT
private slots:
    void surfaceSize_data();
    void surfaceSize();
    void shapes_data();
    void shapes();
    void fullSizeOutline();
};

void TestShapeRegion::surfaceSize_data()
{
    QTest::addColumn<double>("tppX");
    QTest::addColumn<double>("tppY");
    QTest::addColumn<QSize>("pixels");
    // 8775 / 15 = 585 and 7740 / 15 = 516. In the next row 8775 / 12 = 731.25 goes down to 731.
    QTest::newRow("96 dpi") << 15.0 << 15.0 << QSize(585, 516);
    QTest::newRow("120 dpi") << 12.0 << 12.0 << QSize(731, 645);
    // 8775 / 18 = 487.5 and 7740 / 24 = 322.5: halves go to the even neighbour.
    QTest::newRow("halves to even") << 18.0 << 24.0 << QSize(488, 322);
}

void TestShapeRegion::surfaceSize()
{
    QFETCH(double, tppX);
    QFETCH(double, tppY);
    QFETCH(QSize, pixels);
    QCOMPARE(surfacePixels(tppX, tppY), pixels);
}

void TestShapeRegion::shapes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRegion>("shape");

    const QRgb white = qRgb(255, 255, 255);
    const QRgb plum = qRgb(90, 40, 110);
    QTest::newRow("all white") << picture(20, 10, white) << QRegion();
    QTest::newRow("no white") << picture(20, 10, plum) << QRegion(smallSurface);

    QImage hole = picture(20, 10, plum);
    hole.setPixel(5, 5, white);
    QTest::newRow("single hole") << hole << QRegion(smallSurface).subtracted(QRect(5, 5, 1, 1));

    // The white run reaches the last column, so the plum run before it has to end at 15 and no run
    // may follow.
    QImage trailing = picture(20, 10, plum);
    for (int x = 15; x < 20; ++x)
        trailing.setPixel(x, 3, white);
    QTest::newRow("row ending in white")
        << trailing << QRegion(smallSurface).subtracted(QRect(15, 3, 5, 1));

    QImage almost = picture(20, 10, white);
    // One step below white in a single channel is enough to keep a pixel.
    almost.setPixel(7, 2, qRgb(254, 254, 254));
    almost.setPixel(8, 2, qRgb(255, 255, 254));
    QTest::newRow("almost white stays") << almost << QRegion(7, 2, 2, 1);

    // Only the 8 x 4 corner covered by the white picture is cut out.
    QTest::newRow("picture smaller than the surface")
        << picture(8, 4, white) << QRegion(smallSurface).subtracted(QRect(0, 0, 8, 4));
    QTest::newRow("picture larger than the surface")
        << picture(50, 30, plum) << QRegion(smallSurface);

    QImage translucent(20, 10, QImage::Format_ARGB32);
    translucent.fill(qRgba(255, 255, 255, 0));
    QTest::newRow("alpha ignored") << translucent << QRegion();

    QImage bands = picture(20, 10, white);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Rows 0 to 3 and 8 to 9 have plum at columns 0-2, 6-8, 12-14 and 18-19; rows 4 to 7
            // have the opposite pattern. Runs therefore change between bands and also touch the
            // right edge.
            if ((x / 3 + y / 4) % 2 == 0)
                bands.setPixel(x, y, plum);
        }
    }
    QTest::newRow("alternating bands") << bands << expectedShape(bands, QSize(20, 10));
}

void TestShapeRegion::shapes()
{
    QFETCH(QImage, image);
    QFETCH(QRegion, shape);
    const QRegion got = BuildShapeRegion(image, smallX, smallY);
    // An empty exclusive-or means both regions cover the same pixels, however each is divided into
    // rectangles.
    QVERIFY2(got.xored(shape).isEmpty(), qPrintable(QString::number(got.rectCount())));
}

void TestShapeRegion::fullSizeOutline()
{
    // A rounded frame with a hole, as a skin draws it, at 96 dpi.
    QImage image = picture(420, 380, qRgb(255, 255, 255));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is read.
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 40, 110));
        p.drawRoundedRect(QRect(0, 0, 420, 380), 40, 40);
        p.fillRect(QRect(30, 50, 300, 280), Qt::white);
        // This nearly white dot lies in the frame below the hole and must not become a second
        // hole.
        p.fillRect(QRect(100, 360, 3, 3), QColor(254, 255, 255));
    }
    const QRegion got = BuildShapeRegion(image, 15, 15);
    // The surface is larger than the 420 x 380 picture, so the strips to its right and below are
    // part of the expected shape.
    QVERIFY(got.xored(expectedShape(image, QSize(585, 516))).isEmpty());
    // Rows with the same runs share one band, so the list stays short.
    QVERIFY(got.rectCount() < 400);
}

QTEST_GUILESS_MAIN(TestShapeRegion)
#include "tst_shaperegion.moc"
