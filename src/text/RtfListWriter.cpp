#include "text/RtfListWriter.h"

#include "text/RtfTextEncoder.h"

#include <QTextBlock>
#include <QTextList>

namespace {

constexpr int levels = 9;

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

} // namespace

int RtfListWriter::add(QTextList *list)
{
    auto it = m_ids.constFind(list);
    if (it != m_ids.constEnd())
        return it.value();
    m_lists.append(list);
    return m_ids.insert(list, int(m_lists.size())).value();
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
    if (m_lists.isEmpty())
        return;
    out.append("{\\*\\listtable");
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat::Style style = m_lists.at(i)->format().style();
        const int nfc = numbering(style);
        const QByteArray n = QByteArray::number(i + 1);
        out.append("\r\n{\\list\\listtemplateid" + n + "\\listsimple");
        for (int level = 0; level < levels; ++level) {
            out.append("{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" +
                       QByteArray::number(nfc) + "\\leveljc0\\levelstartat1");
            if (nfc == 23) {
                out.append("{\\leveltext\\'01");
                RtfTextEncoder::append(out, bullet(style));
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
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out.append("{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}");
    }
    out.append("}\r\n");
}
