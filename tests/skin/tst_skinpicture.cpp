/*
 * Feeds SkinPicture bitmaps made in memory, some sound and some spoiled, and checks that the sound
 * ones decode to the right pixels while the others give a null image and an error text. The bytes
 * come from Qt's own BMP writer, and the tests then patch header fields at fixed offsets to get
 * variants. For 24-bit pictures QImageReader serves as the yardstick.
 */
#include "skin/SkinPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray bmpOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray sampleBmp()
{
    QImage image(37, 21, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    return bmpOf(image);
}

// Overwrites only the two size fields of the header, 32-bit little-endian numbers at bytes 18 and
// 22, so the pixel data need no longer match them. The array is passed by value, so the caller's
// bytes stay as they were.
QByteArray withSize(QByteArray bmp, qint32 width, qint32 height)
{
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

} // namespace

class TestSkinPicture : public QObject
{
    Q_OBJECT
private slots:
    void goodPictures();
    void sameAsGeneralDecoder_data();
    void sameAsGeneralDecoder();
    void refused_data();
    void refused();
    void missingFile();
};

void TestSkinPicture::goodPictures()
{
    const QImage image = SkinPicture::fromBytes(sampleBmp());
    QCOMPARE(image.size(), QSize(37, 21));
    QCOMPARE(image.pixel(36, 20), qRgb(10, 200, 30));

    // Rows stored top to bottom (negative height) are a valid bitmap too.
    const QImage topDown = SkinPicture::fromBytes(withSize(sampleBmp(), 37, -21));
    QCOMPARE(topDown.size(), QSize(37, 21));

    QImage indexed(9, 5, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(1, 2, 3)});
    indexed.fill(1);
    QCOMPARE(SkinPicture::fromBytes(bmpOf(indexed)).pixel(8, 4), qRgb(1, 2, 3));
}

// Pictures of 24 bits are decoded on their own path; every pixel must come out as the
// general decoder gives it, row padding and row order included.
void TestSkinPicture::sameAsGeneralDecoder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("topDown");
    // Rows are padded to a multiple of 4 bytes: widths 1, 2, 3 and 4 take 3, 6, 9 and 12 bytes and
    // so need 1, 2, 3 and 0 bytes of padding.
    for (const int width : {1, 2, 3, 4, 37, 64})
        for (const bool topDown : {false, true})
            QTest::addRow("width %d%s", width, topDown ? ", top down" : "") << width << topDown;
}

void TestSkinPicture::sameAsGeneralDecoder()
{
    QFETCH(int, width);
    QFETCH(bool, topDown);
    QImage image(width, 7, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 91 + x * 5) & 255, (x ^ y) * 13 & 255));
    QByteArray bytes = bmpOf(image);
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    if (topDown) {
        // The same rows, stored top to bottom.
        const qsizetype at = qFromLittleEndian<quint32>(bytes.constData() + 10);
        // The pixels run from the offset to the end of the file, so an equal share per row is the
        // stride with its padding: 7 rows of width 1 take 28 bytes, 4 each.
        const qsizetype stride = (bytes.size() - at) / image.height();
        QByteArray flipped = bytes.left(at);
        // A BMP of positive height stores the bottom row first, so copying from the last stored
        // row back gives top to bottom order.
        for (int y = image.height() - 1; y >= 0; --y)
            flipped += bytes.mid(at + y * stride, stride);
        bytes = withSize(flipped, width, -image.height());
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage general = QImageReader(&buffer, "bmp").read();
    const QImage ours = SkinPicture::fromBytes(bytes);
    QCOMPARE(ours.format(), general.format());
    QCOMPARE(ours, general);
    QCOMPARE(ours, image);
}

void TestSkinPicture::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = sampleBmp();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("file header only") << good.left(14);
    QTest::newRow("headers, no pixels") << good.left(54);
    QTest::newRow("half the pixels") << good.left(54 + (good.size() - 54) / 2);
    // A row of 37 pixels is 111 bytes plus 1 of padding, so only padding is missing here, and that
    // is refused too.
    QTest::newRow("one byte short") << good.chopped(1);
    // At 3 bytes a pixel this comes to 10,800,000,000 bytes, beyond 32 bits; the 5000 x 5000 below
    // needs 75,000,000, which fits.
    QTest::newRow("huge dimensions") << withSize(good, 60000, 60000);
    QTest::newRow("too many pixels") << withSize(good, 5000, 5000);
    QTest::newRow("zero width") << withSize(good, 0, 21);
    QTest::newRow("negative width") << withSize(good, -37, 21);
    QTest::newRow("garbage") << QByteArray(4000, '\x5a');
    QTest::newRow("garbage after BM") << QByteArray("BM") + QByteArray(4000, '\xff');
    QByteArray badDepth = good;
    qToLittleEndian<quint16>(7, badDepth.data() + 28);
    QTest::newRow("bit depth 7") << badDepth;
    QByteArray badOffset = good;
    qToLittleEndian<quint32>(0x7fffffff, badOffset.data() + 10);
    QTest::newRow("pixel offset beyond the file") << badOffset;
}

void TestSkinPicture::refused()
{
    QFETCH(QByteArray, bytes);
    QString error;
    QVERIFY(SkinPicture::fromBytes(bytes, &error).isNull());
    QVERIFY(!error.isEmpty());
}

void TestSkinPicture::missingFile()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(SkinPicture::load(dir.filePath(QStringLiteral("main.bmp")), &error).isNull());
    QVERIFY(!error.isEmpty());

    QFile f(dir.filePath(QStringLiteral("ok.bmp")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(sampleBmp());
    // Closed before loading, or the bytes could still sit in the write buffer.
    f.close();
    QCOMPARE(SkinPicture::load(f.fileName()).size(), QSize(37, 21));
}

QTEST_GUILESS_MAIN(TestSkinPicture)
#include "tst_skinpicture.moc"
