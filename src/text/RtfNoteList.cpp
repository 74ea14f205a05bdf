#include "text/RtfNoteList.h"

#include "text/RtfPageSink.h"

int RtfNoteList::begin()
{
    m_starts.append(m_pieces.size());
    m_noteHasText = false;
    m_paragraphHasText = false;
    return int(m_starts.size());
}

void RtfNoteList::appendText(const QString &text, const RtfCharState &chars,
                             const RtfParaState &para)
{
    if (m_starts.isEmpty())
        return;
    QString kept = text;
    // The space after the note's own number in the file: the list puts its own.
    if (!m_noteHasText) {
        qsizetype blank = 0;
        while (blank < kept.size() && kept.at(blank).isSpace())
            ++blank;
        kept.remove(0, blank);
        if (kept.isEmpty())
            return;
    }
    m_pieces.append({Piece::Text, kept, {}, {}, chars, para});
    m_noteHasText = true;
    m_paragraphHasText = true;
}

void RtfNoteList::endParagraph(const RtfCharState &chars, const RtfParaState &para)
{
    // Empty paragraphs before the note's text would part it from its number.
    if (m_starts.isEmpty() || !m_noteHasText)
        return;
    m_pieces.append({Piece::ParagraphEnd, {}, {}, {}, chars, para});
    m_paragraphHasText = false;
}

bool RtfNoteList::appendPicture(const QByteArray &data, QSizeF twips, const RtfCharState &chars,
                                const RtfParaState &para)
{
    if (m_starts.isEmpty())
        return false;
    m_pieces.append({Piece::Picture, {}, data, twips, chars, para});
    m_noteHasText = true;
    m_paragraphHasText = true;
    return true;
}

void RtfNoteList::appendTo(RtfPageSink &page) const
{
    for (qsizetype i = 0; i < m_starts.size(); ++i) {
        const qsizetype end = i + 1 < m_starts.size() ? m_starts.at(i + 1) : m_pieces.size();
        appendNote(page, int(i + 1), m_starts.at(i), end);
    }
}

void RtfNoteList::appendNote(RtfPageSink &page, int number, qsizetype from,
                             qsizetype to) const
{
    // Empty paragraphs at the note's end would stand between it and the next one.
    while (to > from && m_pieces.at(to - 1).kind == Piece::ParagraphEnd)
        --to;
    // The number takes the look of the note's first text, on the line.
    RtfCharState chars;
    RtfParaState para;
    if (from < to) {
        chars = m_pieces.at(from).chars;
        para = m_pieces.at(from).para;
    }
    // The notes end the page below its tables.
    para.tableLevel = 0;
    chars.vertical = 0;
    chars.hidden = false;
    chars.link = 0;
    page.breakParagraph();
    page.appendText(marker(number) + (from < to ? QStringLiteral(" ") : QString()), chars, para);
    for (qsizetype i = from; i < to; ++i) {
        const Piece &p = m_pieces.at(i);
        RtfParaState piecePara = p.para;
        piecePara.tableLevel = 0;
        switch (p.kind) {
        case Piece::Text: page.appendText(p.text, p.chars, piecePara); break;
        case Piece::Picture: page.appendPicture(p.picture, p.twips, p.chars, piecePara); break;
        case Piece::ParagraphEnd: page.endParagraph(p.chars, piecePara); break;
        }
    }
}
