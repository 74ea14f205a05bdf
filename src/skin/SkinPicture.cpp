#include "skin/SkinPicture.h"

#include "platform/FileAccess.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <optional>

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

// What the picture's headers say, as far as loading it needs.
struct BmpHeader
{
    quint32 pixelsAt = 0;
    quint32 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0;    // rows, whichever way they are stored
    bool topDown = false; // rows stored from the top (a negative height in the file)
    int bits = 0;
    quint32 compression = 0;
};

qint64 rowBytes(qint64 width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

// The checks the decoder does not make: sizes within bounds and the whole pixel array
// present in the file.
std::optional<BmpHeader> soundHeader(const QByteArray &b, QString *error)
{
    const auto refuse = [error](const QString &why) {
        fail(error, why);
        return std::nullopt;
    };
    constexpr int fileHeader = 14;
    if (b.size() < fileHeader + 12 || b[0] != 'B' || b[1] != 'M')
        return refuse(QStringLiteral("not a bitmap file"));
    BmpHeader h;
    h.pixelsAt = u32(b, 10);
    h.infoSize = u32(b, 14);
    quint32 imageBytes = 0;
    if (h.infoSize == 12) { // OS/2 core header: 16-bit sizes, no compression
        h.width = u16(b, 18);
        h.height = u16(b, 20);
        h.bits = u16(b, 24);
    } else if (h.infoSize >= 40 && h.infoSize <= 124 && b.size() >= fileHeader + 40) {
        h.width = i32(b, 18);
        h.height = i32(b, 22);
        h.bits = u16(b, 28);
        h.compression = u32(b, 30);
        imageBytes = u32(b, 34);
    } else {
        return refuse(QStringLiteral("unknown bitmap header"));
    }
    h.topDown = h.height < 0;
    h.height = qAbs(h.height);
    if (h.width <= 0 || h.height <= 0 || h.width > SkinPicture::maxSide ||
        h.height > SkinPicture::maxSide || h.width * h.height > SkinPicture::maxPixels)
        return refuse(
            QStringLiteral("bitmap size %1 x %2 out of bounds").arg(h.width).arg(h.height));
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 &&
        h.bits != 32)
        return refuse(QStringLiteral("unsupported bit depth %1").arg(h.bits));

    qint64 needed = 0;
    if (h.compression == 0 || h.compression == 3 || h.compression == 6) { // plain or bit fields
        needed = qint64(h.pixelsAt) + rowBytes(h.width, h.bits) * h.height;
    } else if (h.compression == 1 || h.compression == 2) { // run-length coded
        if (imageBytes == 0)
            return refuse(QStringLiteral("run-length bitmap without its data size"));
        needed = qint64(h.pixelsAt) + imageBytes;
    } else {
        return refuse(QStringLiteral("unsupported bitmap compression %1").arg(h.compression));
    }
    if (h.pixelsAt < fileHeader + h.infoSize || needed > b.size())
        return refuse(QStringLiteral("bitmap file is truncated"));
    return h;
}

// Plain 24-bit pictures, what skins are nearly always made of, are turned into pixels
// here: the general decoder takes several times as long over a skin's main picture.
// Anything else goes to it (a null image).
QImage decodePlain24(const QByteArray &b, const BmpHeader &h)
{
    if (h.infoSize < 40 || h.bits != 24 || h.compression != 0)
        return {};
    const int width = int(h.width);
    const int height = int(h.height);
    const qint64 stride = rowBytes(h.width, h.bits);
    const auto *pixels = reinterpret_cast<const uchar *>(b.constData()) + h.pixelsAt;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar *src = pixels + stride * (h.topDown ? y : height - 1 - y);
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
    const std::optional<BmpHeader> header = soundHeader(bytes, error);
    if (!header)
        return {};
    if (QImage plain = decodePlain24(bytes, *header); !plain.isNull())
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
