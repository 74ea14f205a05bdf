#pragma once

#include "text/RtfPageSink.h"
#include "text/RtfState.h"
#include "text/RtfTableBuilder.h"

#include <QHash>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextList>

class QTextDocument;
class RtfColorTable;
class RtfFontTable;
class RtfListTable;

// Fills a document with the text and formatting of an RTF body. A paragraph break is
// held back until something follows it, so the final \par that ends every file of the
// Windows rich edit control does not add an empty line.
class RtfDocumentBuilder : public RtfPageSink
{
public:
    RtfDocumentBuilder(QTextDocument *document, const RtfFontTable &fonts,
                       const RtfColorTable &colors, const QStringList &links,
                       const RtfListTable &lists);
    ~RtfDocumentBuilder() override;

    void appendText(const QString &text, const RtfCharState &chars,
                    const RtfParaState &para) override;
    void endParagraph(const RtfCharState &chars, const RtfParaState &para) override;
    bool appendPicture(const QByteArray &data, QSizeF twips, const RtfCharState &chars,
                       const RtfParaState &para) override;
    bool paragraphHasText() const override { return m_hasText && !m_paragraphPending; }
    void endCell(int level, const RtfCharState &chars, const RtfParaState &para) override;
    void endRow(int level, const RtfTableRow &row) override;
    void breakParagraph() override;
    void finish() override;

private:
    void placeInTable(int level, const RtfCharState &chars);
    void openPendingParagraph();
    void flushRun();
    void setBlockFormats(const RtfParaState &para, const RtfCharState *chars);
    QTextCharFormat charFormat(const RtfCharState &chars);
    QTextBlockFormat blockFormat(const RtfParaState &para) const;
    // The list style of a paragraph (a QTextListFormat::Style), 0 for none.
    int listStyle(const RtfParaState &para) const;
    void setList(const RtfParaState &para);

    QTextDocument *m_document;
    const RtfFontTable &m_fonts;
    const RtfColorTable &m_colors;
    const QStringList &m_links;
    const RtfListTable &m_lists;
    // The lists made so far, by \ls (or the old numbering's style) and level.
    // The document deletes a list whose last block leaves it; the pointer then goes null
    // and the next item of that list starts a new one.
    QHash<QPair<int, int>, QPointer<QTextList>> m_textLists;
    QTextCursor m_cursor;
    RtfTableBuilder m_tables;
    bool m_undoWasEnabled;
    QSizeF m_pageSize;
    bool m_finished = false;

    QString m_run;
    RtfCharState m_runState;
    RtfParaState m_lastPara;
    bool m_paragraphPending = false;
    bool m_hasText = false;

    // The formats the current block already has, so an unchanged paragraph sets nothing.
    RtfParaState m_blockPara;
    RtfCharState m_blockChars;
    bool m_blockCharsSet = false;

    QTextBlockFormat m_blockFormat; // the format of m_blockPara

    // A page has few distinct formats, used over and over: building each once and handing
    // the same shared format to the document spares it hashing a fresh copy per run. The
    // cache is dropped when a table the formats come from changes.
    QHash<RtfCharState, QTextCharFormat> m_formats;
    int m_fontRevision = -1;
    int m_colorRevision = -1;
};
