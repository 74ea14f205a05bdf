#include "text/RtfListWriter.h"

#include "text/RtfTextEncoder.h"

#include <QTextBlock>
#include <QTextList>

namespace {

// \levelnfc of a list style: 0 numbers, 1 and 2 Roman numbers, 3 and 4 letters, 23
// bullets.
int numbering(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
    }
}

QString bullet(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle: return QStringLiteral(u"\u25e6");
    case QTextListFormat::ListSquare: return QStringLiteral(u"\u25aa");
    default: return QStringLiteral(u"\u2022");
    }
}

// The bullet the reader draws at a level: a disc, a circle, then squares.
QString bulletAt(int level)
{
    return bullet(level == 0 ? QTextListFormat::ListDisc
                  : level == 1 ? QTextListFormat::ListCircle
                               : QTextListFormat::ListSquare);
}

} // namespace

void RtfListWriter::add(QTextList *list, QTextList *before)
{
    if (m_ids.contains(list))
        return;
    const int level = qBound(0, list->format().indent() - 1, levels - 1);
    int family = 0;
    if (before && before != list && before->format().indent() != list->format().indent())
        family = m_ids.value(before);
    if (family && m_families[family - 1][level])
        family = 0; // the level is another list's: this one stands on its own
    if (!family) {
        Levels fresh;
        fresh.fill(nullptr);
        m_families.append(fresh);
        family = int(m_families.size());
    }
    m_families[family - 1][level] = list;
    m_ids.insert(list, family);
}

QString RtfListWriter::marker(const QTextBlock &block)
{
    QTextList *list = block.textList();
    if (!list)
        return QString();
    const QTextListFormat::Style style = list->format().style();
    return numbering(style) == 23 ? bullet(style) : list->itemText(block);
}

void RtfListWriter::write(QByteArray &out) const
{
    if (m_families.isEmpty())
        return;
    out.append("{\\*\\listtable");
    for (qsizetype i = 0; i < m_families.size(); ++i) {
        const Levels &family = m_families.at(i);
        // A level no list of the page stands at takes the kind of the first level used.
        int fallback = 23;
        for (QTextList *member : family) {
            if (member) {
                fallback = numbering(member->format().style());
                break;
            }
        }
        const QByteArray n = QByteArray::number(i + 1);
        out.append("\r\n{\\list\\listtemplateid" + n);
        for (int level = 0; level < levels; ++level) {
            const int nfc = family[level] ? numbering(family[level]->format().style()) : fallback;
            out.append("{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" +
                       QByteArray::number(nfc) + "\\leveljc0\\levelstartat1");
            if (nfc == 23) {
                out.append("{\\leveltext\\'01");
                RtfTextEncoder::append(out, bulletAt(level));
                out.append(";}{\\levelnumbers;}");
            } else {
                // The level's number and a full stop: "1.", "a.", "IV."
                out.append("{\\leveltext\\'02\\'0" + QByteArray::number(level) +
                           ".;}{\\levelnumbers\\'01;}");
            }
            out.append("\\fi-360\\li" + QByteArray::number(720 * (level + 1)) + "}");
        }
        out.append("{\\listname ;}\\listid" + n + "}");
    }
    out.append("}\r\n{\\*\\listoverridetable");
    for (qsizetype i = 0; i < m_families.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out.append("{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}");
    }
    out.append("}\r\n");
}
