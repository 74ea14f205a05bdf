#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

class QImage;
class QTextCursor;
class QTextDocument;
class QTextFormat;

// Pictures in a page: PNG or JPEG data kept byte for byte, shown at a size in twips.
// The document holds each picture twice under names made from its bytes: the decoded
// image for the layout and the original data for the writer.
namespace TextPictures {

enum class Kind { None, Png, Jpeg };

// Bounds against hostile files: one picture's data, and what all pictures of one
// document may take once decoded.
constexpr qsizetype maxDataBytes = 32 * 1024 * 1024;
constexpr qint64 maxDecodedBytesPerDocument = 512LL * 1024 * 1024;
// A shown side never exceeds 22 inches, nor goes below one pixel.
constexpr double maxSideTwips = 31680;
constexpr double minSideTwips = 15;

Kind kindOf(const QByteArray &data);

// The picture's own size in pixels, read from its header; invalid when it is not a
// PNG or JPEG picture that can be decoded.
QSize pixelSize(const QByteArray &data);

// Adds the picture to `cursor`'s document and inserts it at the cursor, `twips` wide and
// high (an empty size: its own size at 96 DPI). False, and nothing inserted, when the
// data is no readable PNG or JPEG or the document has no room left for it.
bool insert(QTextCursor &cursor, const QByteArray &data, QSizeF twips);
// The same for a picture from the clipboard, kept as PNG.
bool insertImage(QTextCursor &cursor, const QImage &image);

// What the writer needs of a picture character: its original data and its shown size
// in twips. Empty data for an object that is no picture of ours.
struct Stored
{
    QByteArray data;
    Kind kind = Kind::None;
    QSize pixels;
    QSize twips;
};
Stored stored(const QTextDocument &document, const QTextFormat &format);

// Copies the pictures that `from` holds into `to`, so that text taken from one document
// shows its pictures in the other.
void copyPictures(const QTextDocument &from, QTextDocument *to);

} // namespace TextPictures
