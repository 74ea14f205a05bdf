#include "skin/SkinPicture.h"

#include "platform/FileAccess.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

qint32 i32(const QByteArray &b, int at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// The checks the decoder does not make: sizes within bounds and the whole pixel array
// present in the file.
bool headerSound(const QByteArray &b, QString *error)
{
    constexpr int fileHeader = 14;
    if (b.size() < fileHeader + 12 || b[0] != 'B' || b[1] != 'M')
        return fail(error, QStringLiteral("not a bitmap file"));
    const quint32 pixelsAt = u32(b, 10);
    const quint32 infoSize = u32(b, 14);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    quint32 imageBytes = 0;
    if (infoSize == 12) { // OS/2 core header: 16-bit sizes, no compression
        width = u16(b, 18);
        height = u16(b, 20);
        bits = u16(b, 24);
    } else if (infoSize >= 40 && infoSize <= 124 && b.size() >= fileHeader + 40) {
        width = i32(b, 18);
        height = i32(b, 22);
        bits = u16(b, 28);
        compression = u32(b, 30);
        imageBytes = u32(b, 34);
    } else {
        return fail(error, QStringLiteral("unknown bitmap header"));
    }
    height = qAbs(height);
    if (width <= 0 || height <= 0 || width > SkinPicture::maxSide ||
        height > SkinPicture::maxSide || width * height > SkinPicture::maxPixels)
        return fail(error,
                    QStringLiteral("bitmap size %1 x %2 out of bounds").arg(width).arg(height));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail(error, QStringLiteral("unsupported bit depth %1").arg(bits));

    qint64 needed = 0;
    if (compression == 0 || compression == 3 || compression == 6) { // plain or bit fields
        const qint64 stride = ((width * bits + 31) / 32) * 4;
        needed = qint64(pixelsAt) + stride * height;
    } else if (compression == 1 || compression == 2) { // run-length coded
        if (imageBytes == 0)
            return fail(error, QStringLiteral("run-length bitmap without its data size"));
        needed = qint64(pixelsAt) + imageBytes;
    } else {
        return fail(error, QStringLiteral("unsupported bitmap compression %1").arg(compression));
    }
    if (pixelsAt < fileHeader + infoSize || needed > b.size())
        return fail(error, QStringLiteral("bitmap file is truncated"));
    return true;
}

// Plain 24-bit pictures, what skins are nearly always made of, are turned into pixels
// here: the general decoder takes several times as long over a skin's main picture.
// Anything else goes to it. Only called after headerSound() accepted the file.
QImage decodePlain24(const QByteArray &b)
{
    if (u32(b, 14) < 40 || u16(b, 28) != 24 || u32(b, 30) != 0)
        return {};
    const int width = i32(b, 18);
    const qint32 storedHeight = i32(b, 22);
    const int height = qAbs(storedHeight);
    const qsizetype stride = ((qsizetype(width) * 24 + 31) / 32) * 4;
    const auto *pixels = reinterpret_cast<const uchar *>(b.constData()) + u32(b, 10);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *src = pixels + stride * (storedHeight < 0 ? y : height - 1 - y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

} // namespace

QImage SkinPicture::load(const QString &path, QString *error)
{
    // Only a regular file is opened: a pipe in its place would hold start-up for ever.
    QString why;
    const std::optional<QByteArray> bytes = FileAccess::read(path, maxFileBytes, &why);
    if (!bytes) {
        fail(error, QStringLiteral("cannot read %1: %2").arg(path, why));
        return {};
    }
    return fromBytes(*bytes, error);
}

QImage SkinPicture::fromBytes(const QByteArray &bytes, QString *error)
{
    if (!headerSound(bytes, error))
        return {};
    if (QImage plain = decodePlain24(bytes); !plain.isNull())
        return plain;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull()) {
        fail(error, reader.errorString());
        return {};
    }
    return image;
}
