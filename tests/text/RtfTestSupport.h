#pragma once

#include "text/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

// The document's text with its paragraphs joined by '\n'. Unlike toPlainText() it keeps
// line separators and no-break spaces as they are.
inline QString contents(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        blocks.append(b.text());
    return blocks.join(u'\n');
}

// A block's text with its list marker in front: "• ", "◦ ", "▪ " or the number ("2. "),
// two spaces before it for each level below the first.
inline QString blockStructure(const QTextBlock &block)
{
    QTextList *list = block.textList();
    if (!list)
        return block.text();
    const QTextListFormat format = list->format();
    QString marker;
    switch (format.style()) {
    case QTextListFormat::ListDisc: marker = QStringLiteral(u"\u2022"); break;
    case QTextListFormat::ListCircle: marker = QStringLiteral(u"\u25e6"); break;
    case QTextListFormat::ListSquare: marker = QStringLiteral(u"\u25aa"); break;
    default: marker = list->itemText(block); break;
    }
    return QString(2 * (format.indent() - 1), u' ') + marker + u' ' + block.text();
}

// A frame's text with its tables drawn in: "[a|b/c|d]" for a table of two rows, and
// tables within cells drawn the same way; the paragraphs of a cell or the page joined
// by '\n'.
inline QString tableStructure(QTextTable *table);

inline QString itemsStructure(QTextFrame::iterator it, QTextFrame::iterator end)
{
    QStringList items;
    for (; it != end; ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            items.append(tableStructure(table));
        else if (QTextFrame *frame = it.currentFrame())
            items.append(itemsStructure(frame->begin(), frame->end()));
        else
            items.append(blockStructure(it.currentBlock()));
    }
    return items.join(u'\n');
}

inline QString tableStructure(QTextTable *table)
{
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            cells.append(itemsStructure(cell.begin(), cell.end()));
        }
        rows.append(cells.join(u'|'));
    }
    return u'[' + rows.join(u'/') + u']';
}

inline QString structure(const QTextDocument &document)
{
    return itemsStructure(document.rootFrame()->begin(), document.rootFrame()->end());
}

inline QString readText(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader::read(rtf, &document);
    return contents(document);
}

inline QTextCharFormat formatAt(const QTextDocument &document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// The character formatting a reader sees, in a few words: family, size and the flags and
// colours that are set, e.g. "Arial 12 b u fg#ff0000".
inline QString describe(const QTextCharFormat &f)
{
    QStringList parts;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        parts << families.first();
    parts << QString::number(f.fontPointSize());
    if (f.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("b");
    if (f.fontItalic())
        parts << QStringLiteral("i");
    if (f.fontUnderline())
        parts << QStringLiteral("u");
    if (f.fontStrikeOut())
        parts << QStringLiteral("s");
    if (f.fontCapitalization() == QFont::AllUppercase)
        parts << QStringLiteral("caps");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts << QStringLiteral("sup");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts << QStringLiteral("sub");
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        parts << QStringLiteral("fg") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        parts << QStringLiteral("bg") + f.background().color().name();
    return parts.join(u' ');
}

// A paragraph's alignment and distances in twips, e.g. "c li720 fi-360".
inline QString describe(const QTextBlockFormat &f)
{
    QStringList parts;
    const Qt::Alignment a = f.alignment();
    parts << QString(a & Qt::AlignHCenter ? u'c'
                     : a & Qt::AlignJustify ? u'j'
                     : a & Qt::AlignRight   ? u'r'
                                            : u'l');
    const auto twips = [&](const char *name, qreal px) {
        const int t = qRound(px * 15);
        if (t)
            parts << QLatin1String(name) + QString::number(t);
    };
    twips("li", f.leftMargin());
    twips("ri", f.rightMargin());
    twips("fi", f.textIndent());
    twips("sb", f.topMargin());
    twips("sa", f.bottomMargin());
    return parts.join(u' ');
}
