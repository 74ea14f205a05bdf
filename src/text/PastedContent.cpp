/*
 * Fills a page document from clipboard content, trying RTF first, then HTML, then a bare picture.
 * RTF goes straight to the reader. HTML is loaded into a scratch document, reduced there by four
 * passes, written out as RTF and read back into the target. The passes run in a fixed order on the
 * same document: tables are flattened first, so the passes for lists, sizes and pictures meet only
 * ordinary paragraphs where the tables stood.
 */
#include "text/PastedContent.h"

#include "text/RtfReader.h"
#include "text/RtfWriter.h"
#include "text/TextPictures.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// Tried in this order; the first type the source offers is the one that is read.
const QStringList rtfTypes{QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                           QStringLiteral("text/richtext")};

// Sizes the HTML gives as a step from the base size become points, as the page keeps
// them; the steps are those the text layout uses.
void sizesInPoints(QTextDocument *document, const QFont &baseFont)
{
    static const double steps[7] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    // pointSizeF() is -1 for a font whose size was set in pixels, so 10 points serve as the base
    // then.
    const double base = baseFont.pointSizeF() > 0 ? baseFont.pointSizeF() : 10;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // A size given outright in points or pixels wins, and the step is then ignored.
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) ||
                format.hasProperty(QTextFormat::FontPointSize) ||
                format.hasProperty(QTextFormat::FontPixelSize))
                continue;
            // The step counts from the normal size, so adding 2 makes it an index: +1 gives index
            // 3, factor 1.2, and a 10 point base becomes 12 points. Steps below -2 or above 4 are
            // held at the ends of the array.
            const int step = qBound(0, format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 6);
            QTextCharFormat size;
            // Only the size is set in this format, so merging it leaves the fragment's other
            // properties as they are.
            size.setFontPointSize(base * steps[step]);
            QTextCursor c(document);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(size);
        }
    }
}

// List items keep their place in the text as paragraphs led by their marker.
void listsAsText(QTextDocument *document)
{
    // The markers are taken first: taking an item out of its list renumbers the rest.
    QList<QPair<QTextBlock, QString>> items;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (QTextList *list = block.textList())
            items.append({block, list->itemText(block)});
    }
    for (const auto &[block, number] : std::as_const(items)) {
        QTextList *list = block.textList();
        if (!list)
            continue;
        const QTextListFormat::Style style = list->format().style();
        const bool bullet = style == QTextListFormat::ListDisc ||
                            style == QTextListFormat::ListCircle ||
                            style == QTextListFormat::ListSquare;
        // A numbered item whose text comes back empty also gets the bullet, so every item keeps
        // some marker.
        QString marker = bullet ? QString() : number;
        if (marker.isEmpty())
            marker = QStringLiteral("\u2022");
        // Read before remove(), because Qt deletes a list when its last item leaves it.
        const int indent = list->format().indent();
        list->remove(block);
        QTextCursor c(block);
        QTextBlockFormat format = c.blockFormat();
        // remove() adds the list's indent to the block; it is cleared here and expressed as a left
        // margin instead. The first level adds nothing and each deeper one 20 pixels, so indent 3
        // adds 40.
        format.setIndent(0);
        format.setLeftMargin(format.leftMargin() + 20.0 * qMax(0, indent - 1));
        c.setBlockFormat(format);
        c.insertText(marker + QLatin1Char(' '));
    }
}

// Searches depth first and returns a table before looking inside it. An outer table therefore
// comes before the tables nested in it, and their text is taken as part of the outer cell's text.
QTextTable *firstTable(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            return table;
        if (QTextTable *inner = firstTable(child))
            return inner;
    }
    return nullptr;
}

// Each row becomes one line, its cells' text separated by tabs.
void tablesAsLines(QTextDocument *document)
{
    // Each pass replaces one table and searches again from the root, since the removal changes the
    // frame tree. The bound ends the loop even if a table should stay in place.
    for (int guard = 0; guard < 10000; ++guard) {
        QTextTable *table = firstTable(document->rootFrame());
        if (!table)
            return;
        QStringList lines;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                // cellAt() gives the same merged cell for every grid place it covers, and only its
                // top left place adds text. A cell over columns 0 and 1 with a plain one in column
                // 2 makes two entries and one tab.
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.column() != column || cell.row() != row)
                    continue; // the rest of a merged cell
                QTextCursor c = cell.firstCursorPosition();
                c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QString text = c.selection().toPlainText();
                // toPlainText() ends paragraphs with line feeds, which would break the row into
                // several lines.
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                // Put back as text, the mark of a picture would have no picture behind it.
                text.remove(QChar::ObjectReplacementCharacter);
                cells << text;
            }
            lines << cells.join(QLatin1Char('\t'));
        }
        QTextCursor c(document);
        // The selection reaches one position past the cells on both sides to take in the marks of
        // the table's frame; without them only the contents would go and the table would stay.
        c.setPosition(table->firstPosition() - 1);
        c.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // The lines are paragraphs of their own, not items of a list next to the table.
        const QTextBlockFormat following = c.blockFormat();
        // Text before the cursor in its block means the lines need a block of their own. Otherwise
        // the current block is reused for them, and its old format is handed on to the text after
        // the table.
        const bool split = !c.atBlockStart();
        if (split)
            c.insertBlock(QTextBlockFormat());
        else
            c.setBlockFormat(QTextBlockFormat());
        // insertText() starts a new block at each line feed, so every row ends up as a paragraph.
        c.insertText(lines.join(QLatin1Char('\n')));
        if (!c.atBlockEnd())
            c.insertBlock(split ? QTextBlockFormat() : following);
    }
}

// Handles the three types an image resource can have. Encoded bytes of a known picture kind are
// returned untouched, which avoids a second encoding; images and pixmaps are saved as PNG. An
// empty result means there is nothing to show.
QByteArray pictureData(const QVariant &resource)
{
    QImage image;
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        if (TextPictures::kindOf(bytes) != TextPictures::Kind::None)
            return bytes;
    }
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Pictures the HTML carries with it (data: addresses) become pictures of the page;
// pictures it only names elsewhere are left out.
void picturesAsOurs(QTextDocument *document)
{
    QList<QPair<int, QTextImageFormat>> images;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Equal pictures side by side can share one fragment with one character each, so every
            // position in it is listed.
            if (fragment.charFormat().isImageFormat())
                for (int i = 0; i < fragment.length(); ++i)
                    images.append({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    }
    // Goes from the last picture to the first: a picture left out shortens the document, and this
    // way only positions already dealt with move.
    for (qsizetype i = images.size() - 1; i >= 0; --i) {
        const auto &[position, format] = images.at(i);
        if (!TextPictures::stored(*document, format).data.isEmpty())
            continue;
        QTextCursor c(document);
        c.setPosition(position);
        c.setPosition(position + 1, QTextCursor::KeepAnchor);
        QByteArray data;
        const QUrl url(format.name());
        if (url.scheme() == QLatin1String("data"))
            data = pictureData(document->resource(QTextDocument::ImageResource, url));
        // The old picture goes in any case; a new one takes its place only if there is data for
        // it.
        c.removeSelectedText();
        if (!data.isEmpty()) {
            // At 96 pixels and 1440 twips to the inch a pixel is 15 twips, so 100 by 40 pixels
            // become 1500 by 600. Unless both sides are given, the size is left unset.
            const QSizeF shown = format.width() > 0 && format.height() > 0
                                     ? QSizeF(format.width() * 15, format.height() * 15)
                                     : QSizeF();
            TextPictures::insert(c, data, shown);
        }
    }
}

} // namespace

void PastedContent::keepPageForms(QTextDocument *document, const QFont &baseFont)
{
    tablesAsLines(document);
    listsAsText(document);
    sizesInPoints(document, baseFont);
    picturesAsOurs(document);
}

bool PastedContent::read(const QMimeData &source, QTextDocument *into, const QFont &baseFont)
{
    into->setDefaultFont(baseFont);
    for (const QString &type : rtfTypes) {
        if (source.hasFormat(type)) {
            RtfReader::read(source.data(type), into);
            return true;
        }
    }
    if (source.hasHtml()) {
        QTextDocument html;
        html.setDefaultFont(baseFont);
        html.setHtml(source.html());
        keepPageForms(&html, baseFont);
        // Through the page format and back: what shows is what a save will write.
        RtfReader::read(RtfWriter::write(html), into);
        // HTML that leaves only blank text, such as a single picture named by a web address, gives
        // way to the clipboard's own picture if there is one. An embedded picture counts as
        // content, since its mark stays in the plain text.
        if (!into->toPlainText().trimmed().isEmpty() || !source.hasImage())
            return true;
        into->clear();
    }
    if (source.hasImage()) {
        QTextCursor c(into);
        return TextPictures::insertImage(c, source.imageData().value<QImage>());
    }
    return false;
}
