#include "text/RtfWriter.h"

#include "text/RtfBodyWriter.h"
#include "text/RtfListWriter.h"
#include "text/RtfTableWriter.h"
#include "text/TextPictures.h"

#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace {

// Writes the page's blocks and tables in their order, tables within cells included.
class DocumentWriter
{
public:
    DocumentWriter(const QTextDocument &document, QByteArray &out)
        : m_document(document), m_out(out), m_defaultFont(document.defaultFont())
    {
    }

    void write()
    {
        // The tables come first in the file, so a first pass collects them.
        collect(m_document.rootFrame());
        if (m_document.isEmpty())
            m_tables.font(m_defaultFont.family());
        m_out.append("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049");
        m_out.reserve(m_document.characterCount() * 2 + 1024);
        m_tables.write(m_out);
        m_lists.write(m_out);
        m_out.append("\\viewkind4\\uc1");
        RtfBodyWriter writer(m_out, m_tables);
        m_writer = &writer;
        frame(m_document.rootFrame(), 0);
        m_out.append("}\r\n");
    }

private:
    const RtfRunFormat &runFormat(int index, const QTextCharFormat &format)
    {
        auto it = m_runs.constFind(index);
        if (it == m_runs.constEnd())
            it = m_runs.insert(index, RtfRunFormat::from(format, m_defaultFont));
        return it.value();
    }

    void collect(QTextFrame *root)
    {
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (block.textList())
                m_lists.add(block.textList(), block.previous().textList());
            if (block.length() <= 1)
                m_tables.add(runFormat(block.charFormatIndex(), block.charFormat()), false);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                const bool text = !format.isImageFormat() &&
                                  fragment.text().count(QChar::ObjectReplacementCharacter) <
                                      fragment.length();
                m_tables.add(runFormat(fragment.charFormatIndex(), format), text);
            }
        }
        QList<QTextFrame *> frames = root->childFrames();
        while (!frames.isEmpty()) {
            QTextFrame *f = frames.takeFirst();
            if (auto *table = qobject_cast<QTextTable *>(f))
                RtfTableWriter::addColors(*table, m_tables);
            frames += f->childFrames();
        }
    }

    // The blocks of a frame, each ending with \\par, or the last with `lastEnd` (a cell's).
    void frame(QTextFrame *f, int level, const char *lastEnd = nullptr)
    {
        contents(f->begin(), f->end(), level, lastEnd);
    }

    void contents(QTextFrame::iterator it, QTextFrame::iterator end, int level,
                  const char *lastEnd)
    {
        for (; it != end; ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
                this->table(*table, level + 1);
                continue;
            }
            if (it.currentFrame()) {
                frame(it.currentFrame(), level);
                continue;
            }
            QTextFrame::iterator next = it;
            ++next;
            block(it.currentBlock(), level, lastEnd && next == end ? lastEnd : "\\par\r\n");
        }
    }

    // A row's definition comes before its cells; a nested table's, as readers of nested
    // tables expect, in \\nesttableprops after them, with no fallback text of its own.
    void table(const QTextTable &table, int level)
    {
        const char *cellEnd = level > 1 ? "\\nestcell " : "\\cell ";
        for (int r = 0; r < table.rows(); ++r) {
            const QByteArray definition = RtfTableWriter::rowDefinition(table, r, m_tables);
            if (level == 1)
                m_writer->words(definition + "\r\n");
            for (int c = 0; c < table.columns(); ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (cell.row() != r || cell.column() != c) {
                    // A place a merged cell covers: an empty cell of its own.
                    m_writer->paragraph(inTable(QTextBlockFormat(), level));
                    m_writer->endBlock(cellEnd);
                    continue;
                }
                contents(cell.begin(), cell.end(), level, cellEnd);
                m_writer->words(QByteArray());
            }
            if (level == 1)
                m_writer->words("\\row\r\n");
            else
                m_writer->words("{\\*\\nesttableprops" + definition + "\\nestrow}"
                                "{\\nonesttables\\par}\r\n");
        }
    }

    static RtfParagraphFormat inTable(const QTextBlockFormat &format, int level)
    {
        RtfParagraphFormat para = RtfParagraphFormat::from(format);
        para.tableLevel = level;
        return para;
    }

    void block(const QTextBlock &block, int level, const char *end)
    {
        RtfBodyWriter &writer = *m_writer;
        RtfParagraphFormat para = inTable(block.blockFormat(), level);
        if (QTextList *list = block.textList()) {
            para.listId = m_lists.id(list);
            para.listLevel = qBound(0, list->format().indent() - 1, 8);
        }
        writer.paragraph(para);
        if (block.length() <= 1)
            writer.run(runFormat(block.charFormatIndex(), block.charFormat()));
        if (para.listId)
            writer.listText(RtfListWriter::marker(block));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const RtfRunFormat &run = runFormat(fragment.charFormatIndex(), format);
            writer.link(run.href);
            writer.run(run);
            if (format.isImageFormat()) {
                // One object character per picture; an object that is no picture of
                // ours (a picture without data) is left out.
                const TextPictures::Stored picture = TextPictures::stored(m_document, format);
                if (!picture.data.isEmpty()) {
                    for (qsizetype i = 0; i < fragment.length(); ++i)
                        writer.picture(picture);
                }
                continue;
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            writer.text(text, run);
        }
        writer.endBlock(end);
    }

    const QTextDocument &m_document;
    QByteArray &m_out;
    const QFont m_defaultFont;
    QHash<int, RtfRunFormat> m_runs; // by the document's format index
    RtfWriterTables m_tables;
    RtfListWriter m_lists;
    RtfBodyWriter *m_writer = nullptr;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document)
{
    QByteArray out;
    DocumentWriter(document, out).write();
    return out;
}
