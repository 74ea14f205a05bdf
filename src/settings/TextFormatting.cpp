/*
 * Turns formatting choices into Qt text formats that hold only the properties being changed, so
 * that merging them leaves the rest of the text's formatting alone. It also converts alignment and
 * colour to their stored numbers and prints a document or its selection.
 */
#include "settings/TextFormatting.h"

#include <QPagedPaintDevice>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace TextFormatting {

void align(QTextCursor &cursor, AlignmentCode code)
{
    QTextBlockFormat format;
    switch (code) {
    case Right:
        format.setAlignment(Qt::AlignRight);
        break;
    case Centre:
        format.setAlignment(Qt::AlignHCenter);
        break;
    default:
        format.setAlignment(Qt::AlignLeft);
        break;
    }
    cursor.mergeBlockFormat(format);
}

AlignmentCode alignment(const QTextCursor &cursor)
{
    // Alignment is a set of flags, so bits are tested rather than the whole value compared.
    const Qt::Alignment a = cursor.blockFormat().alignment();
    if (a & Qt::AlignHCenter)
        return Centre;
    if (a & Qt::AlignRight)
        return Right;
    return Left;
}

QTextCharFormat fontFormat(const QFont &font)
{
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    // A font sized in pixels reports a point size of -1; the size is then left out of the format.
    if (font.pointSizeF() > 0)
        format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    return format;
}

QTextCharFormat colorFormat(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    return format;
}

qint32 storedColor(const QColor &color)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped.
    return qint32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

void print(const QTextDocument &document, const QTextCursor &selection, QPagedPaintDevice *device)
{
    if (!selection.hasSelection()) {
        document.print(device);
        return;
    }
    // The selection is printed from a temporary document, which needs the original's default font
    // and style sheet to look the same.
    QTextDocument part;
    part.setDefaultFont(document.defaultFont());
    part.setDefaultStyleSheet(document.defaultStyleSheet());
    QTextCursor(&part).insertFragment(selection.selection());
    part.print(device);
}

} // namespace TextFormatting
