#include "text/RtfDocumentBuilder.h"

#include "platform/Twips.h"
#include "text/RtfColorTable.h"
#include "text/RtfFontTable.h"
#include "text/RtfListTable.h"
#include "text/TextPictures.h"

#include <QTextDocument>
#include <QTextList>

namespace {

// Margins beyond this many twips (22 inches, the largest a word processor offers) make
// no sense on a page and are held there.
constexpr int maxTwips = 31680;

// A file can name many formats (every size, colour and font); beyond this many the cache
// starts again rather than grow.
constexpr qsizetype maxCachedFormats = 1024;

constexpr char16_t frameStart = 0xfdd0;
constexpr char16_t frameEnd = 0xfdd1;
constexpr char16_t objectMark = 0xfffc;

double toPixels(int twips)
{
    return qBound(-maxTwips, twips, maxTwips) / Twips::perPixel(96);
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument *document, const RtfFontTable &fonts,
                                       const RtfColorTable &colors, const QStringList &links,
                                       const RtfListTable &lists)
    : m_document(document), m_fonts(fonts), m_colors(colors), m_links(links), m_lists(lists),
      m_tables(colors),
      m_undoWasEnabled(document->isUndoRedoEnabled())
{
    // A loaded page starts a fresh history, and the load itself is not an undo step.
    m_document->setUndoRedoEnabled(false);
    // With an empty page size the document's layout lays out nothing while the page is
    // built; given back at the end, it lays out the whole page lazily, the visible part
    // first, instead of all of it at once when the building ends.
    m_pageSize = m_document->pageSize();
    if (!m_pageSize.isNull())
        m_document->setPageSize(QSizeF(0, 0));
    m_document->clear();
    m_cursor = QTextCursor(m_document);
    m_cursor.beginEditBlock();
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    finish();
}

void RtfDocumentBuilder::appendText(const QString &text, const RtfCharState &chars,
                                    const RtfParaState &para)
{
    if (text.isEmpty() || chars.hidden)
        return;
    placeInTable(para.tableLevel, chars);
    openPendingParagraph();
    if (!(chars == m_runState))
        flushRun();
    m_runState = chars;
    const qsizetype start = m_run.size();
    m_run += text;
    // The document marks its frames and its pictures with these; as text they would corrupt
    // it, and a picture's mark with no picture behind it is not saved.
    for (qsizetype i = start; i < m_run.size(); ++i) {
        const char16_t c = m_run.at(i).unicode();
        if (c == frameStart || c == frameEnd || c == objectMark)
            m_run[i] = QChar::ReplacementCharacter;
    }
    m_lastPara = para;
    m_hasText = true;
}

void RtfDocumentBuilder::endParagraph(const RtfCharState &chars, const RtfParaState &para)
{
    placeInTable(para.tableLevel, chars);
    openPendingParagraph();
    flushRun();
    setBlockFormats(para, &chars);
    m_paragraphPending = true;
}

bool RtfDocumentBuilder::appendPicture(const QByteArray &data, QSizeF twips,
                                       const RtfCharState &chars, const RtfParaState &para)
{
    if (chars.hidden)
        return false;
    placeInTable(para.tableLevel, chars);
    openPendingParagraph();
    flushRun();
    m_cursor.setCharFormat(charFormat(chars));
    if (!TextPictures::insert(m_cursor, data, twips))
        return false;
    m_lastPara = para;
    m_hasText = true;
    return true;
}

void RtfDocumentBuilder::endCell(int level, const RtfCharState &chars, const RtfParaState &para)
{
    placeInTable(level, chars);
    // A paragraph break just before the cell's end leaves an empty paragraph in the cell,
    // as the writer marks a cell's empty last line.
    openPendingParagraph();
    flushRun();
    setBlockFormats(para, &chars);
    m_tables.endCell(level);
}

void RtfDocumentBuilder::endRow(int level, const RtfTableRow &row)
{
    if (m_tables.depth() < level)
        return; // a row's end with no cell before it
    flushRun();
    if (!m_paragraphPending && m_hasText)
        setBlockFormats(m_lastPara, nullptr);
    m_paragraphPending = false;
    m_tables.endRow(level, row);
}

// Moves to the cell (or out of the tables) a paragraph of this depth goes to. The block
// left keeps its formats; a paragraph break held back before a table or a cell is the
// table's or the cell's own edge and adds no empty line.
void RtfDocumentBuilder::placeInTable(int level, const RtfCharState &chars)
{
    if (level == m_tables.depth() && !m_tables.needsPlace())
        return;
    flushRun();
    if (!m_paragraphPending && m_hasText)
        setBlockFormats(m_lastPara, nullptr);
    const bool pending = m_paragraphPending;
    m_paragraphPending = false;
    if (m_tables.place(level, m_cursor, charFormat(chars), pending)) {
        m_hasText = false;
        m_blockPara = RtfParaState();
        m_blockFormat = m_cursor.blockFormat();
        m_blockCharsSet = false;
    }
}

void RtfDocumentBuilder::breakParagraph()
{
    if (!paragraphHasText())
        return;
    flushRun();
    setBlockFormats(m_lastPara, nullptr);
    m_paragraphPending = true;
}

void RtfDocumentBuilder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    flushRun();
    if (!m_paragraphPending && m_hasText)
        setBlockFormats(m_lastPara, nullptr);
    m_tables.closeAll();
    m_cursor.endEditBlock();
    if (!m_pageSize.isNull())
        m_document->setPageSize(m_pageSize);
    m_document->setUndoRedoEnabled(m_undoWasEnabled);
    m_document->setModified(false);
}

void RtfDocumentBuilder::openPendingParagraph()
{
    if (!m_paragraphPending)
        return;
    m_paragraphPending = false;
    m_hasText = false;
    // The new block starts with the formats of the one before, as RTF carries them on.
    m_cursor.insertBlock(m_blockFormat,
                         m_blockCharsSet ? charFormat(m_blockChars) : QTextCharFormat());
}

void RtfDocumentBuilder::setBlockFormats(const RtfParaState &para, const RtfCharState *chars)
{
    if (!(para == m_blockPara)) {
        m_blockFormat = blockFormat(para);
        m_cursor.setBlockFormat(m_blockFormat);
        m_blockPara = para;
    }
    if (chars && !(m_blockCharsSet && *chars == m_blockChars)) {
        m_cursor.setBlockCharFormat(charFormat(*chars));
        m_blockChars = *chars;
        m_blockCharsSet = true;
    }
    setList(para);
}

int RtfDocumentBuilder::listStyle(const RtfParaState &para) const
{
    if (para.listOverride > 0)
        return m_lists.style(para.listOverride, para.listLevel);
    return para.pnStyle;
}

// The paragraph's block joins the list of its \ls and level: the same list all through
// the page, so its numbers go on where it goes on.
void RtfDocumentBuilder::setList(const RtfParaState &para)
{
    const int style = listStyle(para);
    QTextBlock block = m_cursor.block();
    QTextList *current = block.textList();
    if (!style) {
        if (current)
            current->remove(block);
        return;
    }
    const int level = para.listOverride > 0 ? para.listLevel : para.pnLevel;
    // The old numbering's lists are told apart by their style (negative, as Qt numbers
    // them), below every \ls.
    const QPair<int, int> key(para.listOverride > 0 ? para.listOverride : style - 1000, level);
    // A file naming endless lists gets no more than the list table holds.
    if (!m_textLists.contains(key) && m_textLists.size() >= RtfListTable::maxLists)
        return;
    QPointer<QTextList> &list = m_textLists[key];
    if (list == current && list)
        return;
    if (current)
        current->remove(block);
    if (list) {
        list->add(block);
        return;
    }
    QTextListFormat format;
    format.setStyle(QTextListFormat::Style(style));
    format.setIndent(level + 1);
    list = m_cursor.createList(format);
}

void RtfDocumentBuilder::flushRun()
{
    if (m_run.isEmpty())
        return;
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.resize(0);
}

QTextCharFormat RtfDocumentBuilder::charFormat(const RtfCharState &chars)
{
    if (m_fontRevision != m_fonts.revision() || m_colorRevision != m_colors.revision() ||
        m_formats.size() >= maxCachedFormats) {
        m_formats.clear();
        m_fontRevision = m_fonts.revision();
        m_colorRevision = m_colors.revision();
    }
    const auto cached = m_formats.constFind(chars);
    if (cached != m_formats.constEnd())
        return cached.value();
    QTextCharFormat format;
    const QString family = m_fonts.family(chars.font);
    if (!family.isEmpty())
        format.setFontFamilies({family});
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    if (chars.caps)
        format.setFontCapitalization(QFont::AllUppercase);
    if (chars.vertical != 0)
        format.setVerticalAlignment(chars.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
    const QColor foreground = m_colors.color(chars.foreground);
    if (foreground.isValid())
        format.setForeground(foreground);
    // \chcbpat names the exact colour; \highlight beside it is the nearest of a palette.
    QColor background = m_colors.color(chars.shading);
    if (!background.isValid())
        background = m_colors.color(chars.background);
    if (background.isValid())
        format.setBackground(background);
    if (chars.link > 0 && chars.link <= m_links.size()) {
        format.setAnchor(true);
        format.setAnchorHref(m_links.at(chars.link - 1));
    }
    m_formats.insert(chars, format);
    return format;
}

QTextBlockFormat RtfDocumentBuilder::blockFormat(const RtfParaState &para) const
{
    QTextBlockFormat format;
    switch (para.alignment) {
    case RtfAlignment::Left: break;
    case RtfAlignment::Center: format.setAlignment(Qt::AlignHCenter); break;
    case RtfAlignment::Right: format.setAlignment(Qt::AlignRight); break;
    case RtfAlignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    // A list item's indents are the list's: they make room for its marker.
    const bool listed = listStyle(para) != 0;
    if (para.leftIndent && !listed)
        format.setLeftMargin(toPixels(para.leftIndent));
    if (para.rightIndent)
        format.setRightMargin(toPixels(para.rightIndent));
    if (para.firstIndent && !listed)
        format.setTextIndent(toPixels(para.firstIndent));
    if (para.spaceBefore > 0)
        format.setTopMargin(toPixels(para.spaceBefore));
    if (para.spaceAfter > 0)
        format.setBottomMargin(toPixels(para.spaceAfter));
    return format;
}
