#include "export/ExportCopy.h"

#include "text/TextPictures.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>

namespace ExportCopy {

namespace {

struct Picture
{
    int position = 0;
    QTextImageFormat format;
};

QList<Picture> picturesOf(const QTextDocument &document)
{
    QList<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            // One fragment may hold several copies of one picture side by side.
            for (int i = 0; i < fragment.length(); ++i)
                found.append({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    }
    return found;
}

// A picture of the page as a data: address; empty for an object that is no picture of ours.
QString dataAddress(const QTextDocument &page, const QTextImageFormat &format)
{
    const TextPictures::Stored stored = TextPictures::stored(page, format);
    if (stored.data.isEmpty())
        return {};
    const char *type = stored.kind == TextPictures::Kind::Jpeg ? "image/jpeg" : "image/png";
    return QStringLiteral("data:%1;base64,%2")
        .arg(QLatin1String(type), QString::fromLatin1(stored.data.toBase64()));
}

void collectTables(QTextFrame *frame, QList<QTextTable *> *tables)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables->append(table);
        collectTables(child, tables);
    }
}

} // namespace

std::unique_ptr<QTextDocument> forOpenDocument(const QTextDocument &page)
{
    std::unique_ptr<QTextDocument> copy(page.clone());
    QList<QTextTable *> tables;
    collectTables(copy->rootFrame(), &tables);
    // From the last back, so that the positions before stay put.
    for (auto t = tables.crbegin(); t != tables.crend(); ++t) {
        const QTextBlock before = copy->findBlock((*t)->firstPosition() - 1);
        if (!before.isValid() || !before.textList())
            continue;
        QTextCursor cursor(before);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock(QTextBlockFormat(), before.charFormat());
    }
    return copy;
}

std::unique_ptr<QTextDocument> withPicturesInside(const QTextDocument &page)
{
    std::unique_ptr<QTextDocument> copy(page.clone());
    QTextCursor cursor(copy.get());
    for (const Picture &picture : picturesOf(*copy)) {
        QTextImageFormat format = picture.format;
        const QString address = dataAddress(page, format);
        if (address.isEmpty())
            continue;
        format.setName(address);
        cursor.setPosition(picture.position);
        cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    return copy;
}

std::unique_ptr<QTextDocument> withoutPictures(const QTextDocument &page)
{
    std::unique_ptr<QTextDocument> copy(page.clone());
    const QList<Picture> pictures = picturesOf(*copy);
    QTextCursor cursor(copy.get());
    // From the last back, so that the positions before stay put.
    for (auto p = pictures.crbegin(); p != pictures.crend(); ++p) {
        cursor.setPosition(p->position);
        cursor.setPosition(p->position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return copy;
}

} // namespace ExportCopy
