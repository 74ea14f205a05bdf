/*
 * Keeps each picture in the document as two resources, the decoded image and the original bytes,
 * named by the SHA-1 of those bytes under two schemes. The character format at the cursor carries
 * the image's name and shown size, and the name of the data is derived from the image's name. That
 * link is what export and copying rest on: stored() follows it from a format back to the bytes,
 * and copyPictures() uses stored() to find what to carry over.
 */
#include "text/TextPictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace {

constexpr int twipsPerPixel = 15; // at 96 DPI, the page's unit for pictures
const QString imageScheme = QStringLiteral("plumka-picture");
const QString dataScheme = QStringLiteral("plumka-picture-data");
constexpr int widthTwipsProperty = QTextFormat::UserProperty + 0x50;
constexpr int heightTwipsProperty = QTextFormat::UserProperty + 0x51;
// A property of the document that adds up the decoded sizes of the pictures insert() puts in;
// before the first one it is absent and reads as 0.
const char *decodedTotalName = "plumkaPictureBytes";

QByteArray hashOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

QUrl imageUrl(const QByteArray &hash)
{
    return QUrl(imageScheme + QLatin1Char(':') + QString::fromLatin1(hash));
}

QUrl dataUrl(const QString &imageName)
{
    // Swaps the scheme and keeps the rest from the colon on, so both names end in the same hash.
    // The name must begin with imageScheme, whose length is cut off unchecked.
    return QUrl(dataScheme + imageName.mid(imageScheme.size()));
}

const char *formatName(TextPictures::Kind kind)
{
    return kind == TextPictures::Kind::Png ? "png" : "jpeg";
}

double side(double twips)
{
    return qBound(TextPictures::minSideTwips, twips, TextPictures::maxSideTwips);
}

} // namespace

TextPictures::Kind TextPictures::kindOf(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return Kind::Png;
    if (data.startsWith("\xff\xd8\xff"))
        return Kind::Jpeg;
    return Kind::None;
}

QSize TextPictures::pixelSize(const QByteArray &data)
{
    const Kind kind = kindOf(data);
    if (kind == Kind::None)
        return {};
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, formatName(kind));
    return reader.canRead() ? reader.size() : QSize();
}

bool TextPictures::insert(QTextCursor &cursor, const QByteArray &data, QSizeF twips)
{
    QTextDocument *document = cursor.document();
    const Kind kind = kindOf(data);
    if (!document || kind == Kind::None || data.size() > maxDataBytes)
        return false;
    const QSize pixels = pixelSize(data);
    if (!pixels.isValid() || pixels.isEmpty())
        return false;
    const QByteArray hash = hashOf(data);
    const QUrl url = imageUrl(hash);
    // Four bytes a pixel, multiplied in 64 bits: 4000 by 3000 pixels give 48000000 bytes, so
    // eleven such pictures fit in a document and a twelfth is refused.
    const qint64 decoded = qint64(pixels.width()) * pixels.height() * 4;
    // Equal bytes have equal names, so a picture already held is neither decoded nor counted
    // again.
    if (!document->resource(QTextDocument::ImageResource, url).isValid()) {
        const qint64 total = document->property(decodedTotalName).toLongLong();
        // The size comes from the header, so a picture too large is refused before it is decoded.
        // Subtracting from the limit avoids a sum that could overflow.
        if (decoded > maxDecodedBytesPerDocument - total)
            return false;
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, formatName(kind));
        const QImage image = reader.read();
        if (image.isNull())
            return false;
        document->setProperty(decodedTotalName, total + decoded);
        document->addResource(QTextDocument::ImageResource, url, image);
        document->addResource(QTextDocument::UserResource, dataUrl(url.toString()), data);
    }
    // A picture of 200 by 100 pixels becomes 3000 by 1500 twips.
    if (twips.isEmpty())
        twips = QSizeF(pixels.width() * twipsPerPixel, pixels.height() * twipsPerPixel);
    const QSize shown(qRound(side(twips.width())), qRound(side(twips.height())));
    QTextImageFormat format;
    // The formatting at the cursor, such as a link, is merged first; the image's own settings must
    // follow, to replace those of another picture when the cursor's format comes from one.
    format.merge(cursor.charFormat());
    format.setObjectType(QTextFormat::ImageObject);
    format.setName(url.toString());
    format.setWidth(shown.width() / double(twipsPerPixel));
    format.setHeight(shown.height() / double(twipsPerPixel));
    // The layout takes pixels, where 1000 twips are 66.67; the whole twips are kept beside them so
    // that export gives back the same number.
    format.setProperty(widthTwipsProperty, shown.width());
    format.setProperty(heightTwipsProperty, shown.height());
    cursor.insertImage(format);
    return true;
}

bool TextPictures::insertImage(QTextCursor &cursor, const QImage &image)
{
    if (image.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    return insert(cursor, png, QSizeF());
}

TextPictures::Stored TextPictures::stored(const QTextDocument &document, const QTextFormat &format)
{
    Stored picture;
    if (!format.isImageFormat())
        return picture;
    const QString name = format.toImageFormat().name();
    // The colon matters: the data scheme begins with the same letters, so without it a data name
    // would match as well.
    if (!name.startsWith(imageScheme + QLatin1Char(':')))
        return picture;
    const QByteArray data =
        document.resource(QTextDocument::UserResource, dataUrl(name)).toByteArray();
    const Kind kind = kindOf(data);
    if (kind == Kind::None)
        return picture;
    picture.data = data;
    picture.kind = kind;
    picture.pixels = pixelSize(data);
    const QTextImageFormat image = format.toImageFormat();
    // Without the twips properties the size comes from the pixels: a width of 40 gives 600. An
    // unset width gives 0, which the bounds below raise to the minimum.
    picture.twips =
        QSize(format.hasProperty(widthTwipsProperty) ? format.intProperty(widthTwipsProperty)
                                                     : qRound(image.width() * twipsPerPixel),
              format.hasProperty(heightTwipsProperty) ? format.intProperty(heightTwipsProperty)
                                                      : qRound(image.height() * twipsPerPixel));
    picture.twips =
        QSize(qRound(side(picture.twips.width())), qRound(side(picture.twips.height())));
    return picture;
}

void TextPictures::copyPictures(const QTextDocument &from, QTextDocument *to)
{
    for (QTextBlock block = from.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const Stored picture = stored(from, format);
            if (picture.data.isEmpty())
                continue;
            const QString name = format.toImageFormat().name();
            const QUrl url(name);
            // The same name means the same bytes, so a picture that is already there can stay.
            if (to->resource(QTextDocument::ImageResource, url).isValid())
                continue;
            to->addResource(QTextDocument::ImageResource, url,
                            from.resource(QTextDocument::ImageResource, url));
            to->addResource(QTextDocument::UserResource, dataUrl(name), picture.data);
        }
    }
}
