#include "text/RtfParser.h"

#include "text/RtfCodePage.h"


RtfParser::RtfParser(QByteArrayView data, QTextDocument *document, RtfReadNotes *notes)
    : m_tokenizer(data), m_builder(std::in_place, document, m_fonts, m_colors, m_links, m_lists),
      m_page(&*m_builder), m_notes(notes)
{
}

RtfParser::RtfParser(QByteArrayView data, RtfPageSink *page, RtfReadNotes *notes)
    : m_tokenizer(data), m_page(page), m_notes(notes)
{
}

void RtfParser::run()
{
    const bool asks = m_notes && m_notes->progress;
    int untilAsked = progressStep;
    for (RtfToken token = m_tokenizer.next(); token.type != RtfToken::End;
         token = m_tokenizer.next()) {
        if (asks && --untilAsked == 0) {
            untilAsked = progressStep;
            if (!m_notes->progress(m_tokenizer.position(), m_tokenizer.size()))
                break;
        }
        if (m_skip > 0)
            consumeSkipped(token);
        if (token.type == RtfToken::End)
            continue;
        if (!handleToken(token)) {
            noteTrailing();
            break;
        }
    }
    // A truncated file shows what was read.
    m_text.endRun();
    flushText();
    m_noteList.appendTo(*m_page);
    m_page->finish();
}

RtfTextSink &RtfParser::sink()
{
    const RtfGroupState &s = state();
    if (s.destination == RtfDestination::Note ||
        (s.destination == RtfDestination::Shape && s.boxText == RtfDestination::Note))
        return m_noteList;
    return *m_page;
}

void RtfParser::noteSkipped(QByteArrayView word)
{
    if (m_notes && !m_notes->droppedContent && RtfDropped::losesContent(word))
        m_notes->droppedContent = true;
}

void RtfParser::noteDropped()
{
    if (m_notes)
        m_notes->droppedContent = true;
}

// Another group after the document's own (a second {\rtf1 ...} appended to the file) is
// not read.
void RtfParser::noteTrailing()
{
    if (!m_notes || m_notes->droppedContent)
        return;
    for (RtfToken token = m_tokenizer.next(); token.type != RtfToken::End;
         token = m_tokenizer.next()) {
        if (token.type == RtfToken::Text && token.data.trimmed().isEmpty())
            continue;
        m_notes->droppedContent = true;
        return;
    }
}

// The fallback after \uN: N units of text, a hex byte or a control word each counting one,
// and never past a brace.
void RtfParser::consumeSkipped(RtfToken &token)
{
    switch (token.type) {
    case RtfToken::GroupStart:
    case RtfToken::GroupEnd:
        m_skip = 0;
        return;
    case RtfToken::Text: {
        const qsizetype n = qMin<qsizetype>(m_skip, token.data.size());
        m_skip -= int(n);
        token.data = token.data.sliced(n);
        if (token.data.isEmpty())
            token.type = RtfToken::End;
        return;
    }
    default:
        --m_skip;
        token.type = RtfToken::End;
        return;
    }
}

bool RtfParser::handleToken(const RtfToken &token)
{
    const bool groupStart = m_groupJustOpened;
    m_groupJustOpened = false;
    switch (token.type) {
    case RtfToken::GroupStart:
        flushText();
        if (m_groups.push())
            state().opensBox = false;
        m_groupJustOpened = true;
        m_ignorable = false;
        return true;
    case RtfToken::GroupEnd:
        // The other half of a surrogate pair does not cross a group.
        m_text.endRun();
        flushText();
        if (m_groups.isEmpty())
            return false;
        if (state().destination == RtfDestination::FontTable)
            m_fonts.commit();
        if (state().opensBox && m_groups.topIsKept())
            endTextBox();
        if (state().destination == RtfDestination::Pn && m_groups.topIsKept()) {
            if (!m_groups.pop())
                return false;
            endPn();
            return true;
        }
        m_ignorable = false;
        if (m_pictureDepth > 0 && m_groups.depth() == m_pictureDepth) {
            m_pictureDepth = 0;
            if (!m_groups.pop())
                return false;
            finishPicture();
            return true;
        }
        return m_groups.pop();
    default:
        break;
    }
    if (m_groups.isEmpty())
        return true; // nothing is read outside the outermost group
    switch (token.type) {
    case RtfToken::ControlWord:
        handleWord(token, groupStart);
        break;
    case RtfToken::ControlSymbol:
        if (token.symbol == '*') {
            m_ignorable = groupStart;
            m_groupJustOpened = groupStart;
            return true;
        }
        handleSymbol(token.symbol);
        break;
    case RtfToken::HexByte: {
        if (takeTextRun(token))
            break;
        const char byte = char(token.byte);
        appendBytes(QByteArrayView(&byte, 1));
        break;
    }
    case RtfToken::Text:
        if (!takeTextRun(token))
            handleText(token.data);
        break;
    default: // binary data is never text, but may be a picture's data
        flushText();
        if (state().destination == RtfDestination::Picture)
            m_picture.addBinary(token.data);
        break;
    }
    m_ignorable = false;
    return true;
}

// Plain text and \'hh of the page in a code page of single bytes, most of a page's bytes:
// taken in one go up to the next word or brace. Anywhere else (the tables, the double-byte
// pages with their trail bytes) each token goes its own way.
bool RtfParser::takeTextRun(const RtfToken &token)
{
    const RtfGroupState &s = state();
    if (!readsText(s.destination))
        return false;
    const int page = m_fonts.codePage(s.chars.font);
    if (RtfCodePage::isDoubleByte(page))
        return false;
    QByteArray &bytes = m_text.singleByteBuffer(page);
    if (token.type == RtfToken::HexByte)
        bytes.append(char(token.byte));
    else
        bytes.append(token.data.data(), token.data.size());
    m_tokenizer.takeTextBytes(bytes);
    return true;
}

void RtfParser::handleWord(const RtfToken &token, bool groupStart)
{
    const RtfWord word = RtfControlWord::lookup(token.word);
    // \uN adds a character and changes no state, so the text before it need not go out
    // first: a word written as \uN stays one piece of text.
    if (word != RtfWord::Unicode || m_ignorable)
        flushText();
    // A destination's word anywhere but first in its group is skipped alone: taken as a
    // destination it would swallow the rest of the group, often the rest of the page.
    if (!groupStart && RtfControlWord::isDestination(word))
        return;
    RtfGroupState &s = state();
    const int param = token.param;

    // Destinations first: they decide where the rest of the group goes.
    switch (word) {
    case RtfWord::SkipDestination:
        s.destination = RtfDestination::Skip;
        noteSkipped(token.word);
        return;
    case RtfWord::FontTable:
        s.destination = RtfDestination::FontTable;
        return;
    case RtfWord::ColorTable:
        s.destination = RtfDestination::ColorTable;
        return;
    case RtfWord::Object:
        noteSkipped(token.word);
        s.resume = s.destination;
        s.destination = RtfDestination::Object;
        return;
    case RtfWord::Result:
        if (s.destination == RtfDestination::Object)
            s.destination = s.resume;
        return;
    case RtfWord::Upr:
        s.resume = s.destination;
        s.destination = RtfDestination::Upr;
        return;
    case RtfWord::Ud:
        s.destination = s.destination == RtfDestination::Upr ? s.resume : RtfDestination::Skip;
        return;
    case RtfWord::Picture:
        // Pictures of the body, the notes and the picture of a shape (its "pib") are read;
        // one in any other place is passed over.
        if ((showsText(s.destination) ||
             (s.destination == RtfDestination::Shape && m_shapeProperty == "pib")) &&
            m_pictureDepth == 0) {
            s.destination = RtfDestination::Picture;
            m_picture.begin();
            m_pictureDepth = m_groups.depth();
        } else {
            s.destination = RtfDestination::Skip;
        }
        return;
    case RtfWord::ShapePicture:
        return; // {\*\shppict {\pict ...}}: the picture inside is read
    case RtfWord::Field:
        if (showsText(s.destination))
            m_fieldInstruction.clear();
        return;
    case RtfWord::FieldInstruction:
        s.destination = showsText(s.destination) ? RtfDestination::FieldInstruction
                                                 : RtfDestination::Skip;
        return;
    case RtfWord::FieldResult:
        if (showsText(s.destination))
            beginFieldResult();
        return;
    case RtfWord::Shape:
        beginShape(token.word);
        return;
    case RtfWord::ShapeInstance:
        if (s.destination != RtfDestination::Shape)
            s.destination = RtfDestination::Skip;
        return;
    case RtfWord::ShapePropertyName:
        m_shapeProperty.clear();
        s.destination = s.destination == RtfDestination::Shape
                            ? RtfDestination::ShapePropertyName
                            : RtfDestination::Skip;
        return;
    case RtfWord::TextBox:
        beginTextBox(token.word);
        return;
    case RtfWord::Note:
        beginNote(token.word);
        return;
    case RtfWord::NestTableProps:
        s.nestProps = true;
        return;
    case RtfWord::ListTable:
        s.destination = RtfDestination::ListTable;
        return;
    case RtfWord::ListOverrideTable:
        s.destination = RtfDestination::ListOverrideTable;
        return;
    case RtfWord::ListText:
        s.destination = showsText(s.destination) ? RtfDestination::ListText : RtfDestination::Skip;
        return;
    case RtfWord::Pn:
        if (showsText(s.destination)) {
            m_pn = RtfPnState();
            s.destination = RtfDestination::Pn;
        } else {
            s.destination = RtfDestination::Skip;
        }
        return;
    default:
        break;
    }
    if (m_ignorable) {
        // {\*\word ...} that this reader does not know: skip the whole group.
        s.destination = RtfDestination::Skip;
        return;
    }
    if (word == RtfWord::UnicodeSkip) {
        s.unicodeSkip = qMax(0, token.hasParam ? param : 1);
        return;
    }
    if (word == RtfWord::Unicode) {
        // An office suite writes every character as \uN and its fallback, one after the
        // other in the same group: they are taken here until something else comes.
        int value = param;
        do {
            m_text.addUnicode(value);
            m_skip = s.unicodeSkip;
            // The fallback is nearly always one \'hh, passed over here as consumeSkipped
            // would.
            while (m_skip > 0 && m_tokenizer.skipHexByte())
                --m_skip;
        } while (m_skip == 0 && m_tokenizer.takeUnicode(&value));
        return;
    }

    switch (s.destination) {
    case RtfDestination::Body:
    case RtfDestination::Note:
    case RtfDestination::ListText:
        handleBodyWord(word, token);
        return;
    case RtfDestination::FontTable:
        if (word == RtfWord::Font)
            m_fonts.begin(token.hasParam ? param : 0);
        else if (word == RtfWord::FontCharset)
            m_fonts.setCharset(param);
        else if (word == RtfWord::FontCodePage)
            m_fonts.setCodePage(param);
        return;
    case RtfDestination::ColorTable:
        if (word == RtfWord::Red)
            m_colors.setRed(param);
        else if (word == RtfWord::Green)
            m_colors.setGreen(param);
        else if (word == RtfWord::Blue)
            m_colors.setBlue(param);
        return;
    case RtfDestination::Picture:
        pictureWord(word, token);
        return;
    case RtfDestination::ListTable:
    case RtfDestination::ListOverrideTable:
        listWord(word, token);
        return;
    case RtfDestination::Pn:
        pnWord(word, token);
        return;
    default:
        return;
    }
}
