#include "text/RtfParser.h"

#include "text/RtfCodePage.h"

#include <QRegularExpression>

namespace {
// Bounds against hostile files: the text of one field instruction, and the number of
// different link addresses in one file.
constexpr qsizetype maxInstruction = 4096;
constexpr qsizetype maxLinks = 10000;
} // namespace

RtfParser::RtfParser(QByteArrayView data, QTextDocument *document, RtfReadNotes *notes)
    : m_tokenizer(data), m_builder(document, m_fonts, m_colors, m_links), m_notes(notes)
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
    m_noteList.appendTo(m_builder);
    m_builder.finish();
}

RtfTextSink &RtfParser::sink()
{
    if (state().destination == RtfDestination::Note)
        return m_noteList;
    return m_builder;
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
        const char byte = char(token.byte);
        appendBytes(QByteArrayView(&byte, 1));
        break;
    }
    case RtfToken::Text:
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
        // Pictures of the body and the notes are read; one in any other place is passed
        // over.
        if (showsText(s.destination) && m_pictureDepth == 0) {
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
    case RtfWord::TextBox:
        beginTextBox(token.word);
        return;
    case RtfWord::Note:
        beginNote(token.word);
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
        m_text.addUnicode(param);
        m_skip = s.unicodeSkip;
        // The fallback is nearly always one \'hh, passed over here as consumeSkipped would.
        while (m_skip > 0 && m_tokenizer.skipHexByte())
            --m_skip;
        return;
    }

    switch (s.destination) {
    case RtfDestination::Body:
    case RtfDestination::Note:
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
    default:
        return;
    }
}

void RtfParser::pictureWord(RtfWord word, const RtfToken &token)
{
    using W = RtfPicture::Word;
    switch (word) {
    case RtfWord::PicturePng: m_picture.setWord(W::Png, token.param, token.hasParam); break;
    case RtfWord::PictureJpeg: m_picture.setWord(W::Jpeg, token.param, token.hasParam); break;
    case RtfWord::PictureOtherKind:
        m_picture.setWord(W::OtherKind, token.param, token.hasParam);
        break;
    case RtfWord::PictureWidth: m_picture.setWord(W::PicW, token.param, token.hasParam); break;
    case RtfWord::PictureHeight: m_picture.setWord(W::PicH, token.param, token.hasParam); break;
    case RtfWord::PictureGoalWidth:
        m_picture.setWord(W::GoalW, token.param, token.hasParam);
        break;
    case RtfWord::PictureGoalHeight:
        m_picture.setWord(W::GoalH, token.param, token.hasParam);
        break;
    case RtfWord::PictureScaleX: m_picture.setWord(W::ScaleX, token.param, token.hasParam); break;
    case RtfWord::PictureScaleY: m_picture.setWord(W::ScaleY, token.param, token.hasParam); break;
    default: break;
    }
}

// The \pict group has closed; the group around it gives the picture its place.
void RtfParser::finishPicture()
{
    if (!m_picture.kept()) {
        noteDropped(); // a kind the page does not keep, or data that is no picture
        return;
    }
    if (m_cellPending) {
        m_cellPending = false;
        sink().appendText(QStringLiteral("\t"), state().chars, state().para);
    }
    if (!sink().appendPicture(m_picture.data(), m_picture.shownTwips(), state().chars,
                              state().para))
        noteDropped();
    m_picture.begin();
}

// A field's result follows its instruction: the result of HYPERLINK "address" is a link
// to that address. An address within the document (\l) stays plain text.
void RtfParser::beginFieldResult()
{
    static const QRegularExpression hyperlink(
        QStringLiteral("^\\s*HYPERLINK\\s+(?:\"([^\"]*)\"|([^\\s\"\\\\]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = hyperlink.match(m_fieldInstruction);
    m_fieldInstruction.clear();
    if (!match.hasMatch()) {
        noteDropped(); // the field's result stays as text; what it did is lost
        return;
    }
    const QString address =
        match.capturedView(1).isNull() ? match.captured(2) : match.captured(1);
    if (address.trimmed().isEmpty())
        return;
    auto it = m_linkIndex.constFind(address);
    if (it == m_linkIndex.constEnd()) {
        if (m_links.size() >= maxLinks)
            return;
        m_links.append(address);
        it = m_linkIndex.insert(address, int(m_links.size()));
    }
    state().chars.link = it.value();
}

void RtfParser::handleBodyWord(RtfWord word, const RtfToken &token)
{
    RtfGroupState &s = state();
    RtfCharState &c = s.chars;
    RtfParaState &p = s.para;
    const int param = token.param;
    const bool on = !token.hasParam || param != 0;
    switch (word) {
    // document
    case RtfWord::AnsiCodePage:
        if (token.hasParam && param > 0) {
            const bool known = RtfCodePage::forNumber(param).number() == param &&
                               param != RtfCodePage::symbol;
            m_fonts.setDefaultCodePage(known ? param : 1252);
            m_codePageSet = true;
        }
        break;
    case RtfWord::Ansi:
    case RtfWord::Mac:
    case RtfWord::Pc:
    case RtfWord::Pca:
        if (!m_codePageSet) {
            const int page = word == RtfWord::Mac ? 10000
                           : word == RtfWord::Pc  ? 437
                           : word == RtfWord::Pca ? 850
                                                  : 1252;
            m_fonts.setDefaultCodePage(page);
        }
        break;
    case RtfWord::DefaultFont:
        m_fonts.setDefaultFont(token.hasParam ? param : 0);
        break;
    // text
    case RtfWord::Par: endParagraph(); break;
    case RtfWord::Sect:
    case RtfWord::Page:
        if (sink().paragraphHasText())
            endParagraph();
        break;
    case RtfWord::Row:
        noteSkipped(token.word);
        m_cellPending = false;
        endParagraph();
        break;
    case RtfWord::Cell: openCell(); break;
    case RtfWord::Line: m_text.addChar(QChar::LineSeparator); break;
    case RtfWord::Tab: m_text.addChar(u'\t'); break;
    case RtfWord::EmDash: m_text.addChar(u'\x2014'); break;
    case RtfWord::EnDash: m_text.addChar(u'\x2013'); break;
    case RtfWord::EmSpace: m_text.addChar(u'\x2003'); break;
    case RtfWord::EnSpace: m_text.addChar(u'\x2002'); break;
    case RtfWord::QmSpace: m_text.addChar(u'\x2005'); break;
    case RtfWord::Bullet: m_text.addChar(u'\x2022'); break;
    case RtfWord::LeftQuote: m_text.addChar(u'\x2018'); break;
    case RtfWord::RightQuote: m_text.addChar(u'\x2019'); break;
    case RtfWord::LeftDoubleQuote: m_text.addChar(u'\x201c'); break;
    case RtfWord::RightDoubleQuote: m_text.addChar(u'\x201d'); break;
    case RtfWord::Zwj: m_text.addChar(u'\x200d'); break;
    case RtfWord::Zwnj: m_text.addChar(u'\x200c'); break;
    case RtfWord::LtrMark: m_text.addChar(u'\x200e'); break;
    case RtfWord::RtlMark: m_text.addChar(u'\x200f'); break;
    // character formatting
    case RtfWord::Plain: c = RtfCharState(); break;
    case RtfWord::Bold: c.bold = on; break;
    case RtfWord::Italic: c.italic = on; break;
    case RtfWord::Underline: c.underline = on; break;
    case RtfWord::UnderlineNone: c.underline = false; break;
    case RtfWord::Strike: c.strike = on; break;
    case RtfWord::Hidden: c.hidden = on; break;
    case RtfWord::Super: c.vertical = on ? 1 : 0; break;
    case RtfWord::Sub: c.vertical = on ? -1 : 0; break;
    case RtfWord::NoSuperSub: c.vertical = 0; break;
    case RtfWord::Font: c.font = token.hasParam ? param : 0; break;
    case RtfWord::FontSize:
        // Half-points; Word's range is 1 to 1638 points.
        c.halfPoints = token.hasParam && param > 0 ? qMin(param, 3276) : 24;
        break;
    case RtfWord::Foreground: c.foreground = param; break;
    case RtfWord::Background: c.background = param; break;
    // paragraph formatting
    case RtfWord::Pard: p = RtfParaState(); break;
    case RtfWord::AlignLeft: p.alignment = RtfAlignment::Left; break;
    case RtfWord::AlignCenter: p.alignment = RtfAlignment::Center; break;
    case RtfWord::AlignRight: p.alignment = RtfAlignment::Right; break;
    case RtfWord::AlignJustify: p.alignment = RtfAlignment::Justify; break;
    case RtfWord::LeftIndent: p.leftIndent = param; break;
    case RtfWord::RightIndent: p.rightIndent = param; break;
    case RtfWord::FirstIndent: p.firstIndent = param; break;
    case RtfWord::SpaceBefore: p.spaceBefore = param; break;
    case RtfWord::SpaceAfter: p.spaceAfter = param; break;
    default: break;
    }
}

void RtfParser::handleSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        appendBytes(QByteArrayView(&symbol, 1));
        return;
    default:
        break;
    }
    flushText();
    if (!showsText(state().destination))
        return;
    switch (symbol) {
    case '~': m_text.addChar(u'\xa0'); break;
    case '-': m_text.addChar(u'\xad'); break;
    case '_': m_text.addChar(u'\x2011'); break;
    case '\n': endParagraph(); break;
    default: break;
    }
}

void RtfParser::handleText(QByteArrayView bytes)
{
    switch (state().destination) {
    case RtfDestination::Body:
    case RtfDestination::Note:
    case RtfDestination::FieldInstruction:
        appendBytes(bytes);
        takeTrailByte();
        return;
    case RtfDestination::FontTable:
        // A ';' ends a font entry; one written as \'3b belongs to the name.
        for (qsizetype semi = bytes.indexOf(';'); semi >= 0; semi = bytes.indexOf(';')) {
            appendBytes(bytes.first(semi));
            flushText();
            m_fonts.commit();
            bytes = bytes.sliced(semi + 1);
        }
        appendBytes(bytes);
        takeTrailByte();
        return;
    case RtfDestination::ColorTable:
        for (const char b : bytes) {
            if (b == ';')
                m_colors.commit();
        }
        return;
    case RtfDestination::Picture:
        m_picture.addHex(bytes);
        return;
    default: {
        // Skipped text still pairs its double-byte characters, so that a trail byte that
        // looks like a brace does not end or open a group.
        const int page = m_fonts.codePage(state().chars.font);
        if (!RtfCodePage::isDoubleByte(page))
            return;
        bool lead = false;
        for (const char b : bytes)
            lead = !lead && RtfCodePage::isLeadByte(page, uchar(b));
        char trail;
        if (lead)
            m_tokenizer.takeSyntaxByte(&trail);
        return;
    }
    }
}

// Raw double-byte text: the byte after a lead byte is its trail byte whatever it is, so a
// `\\`, `{` or `}` there is part of the character and not RTF syntax.
void RtfParser::takeTrailByte()
{
    char trail;
    if (m_text.endsInLeadByte() && m_tokenizer.takeSyntaxByte(&trail))
        appendBytes(QByteArrayView(&trail, 1));
}

void RtfParser::appendBytes(QByteArrayView bytes)
{
    if (m_groups.isEmpty())
        return;
    const RtfGroupState &s = state();
    if (showsText(s.destination))
        m_text.addBytes(bytes, m_fonts.codePage(s.chars.font));
    else if (s.destination == RtfDestination::FontTable)
        m_text.addBytes(bytes, m_fonts.entryCodePage());
    else if (s.destination == RtfDestination::FieldInstruction &&
             m_fieldInstruction.size() < maxInstruction)
        m_text.addBytes(bytes, m_fonts.codePage(s.chars.font));
}

// Hands the text gathered so far to where the group's text goes; called before anything
// that changes the state, so the text takes the state it was read in.
void RtfParser::flushText()
{
    const QString &text = m_text.text();
    if (!text.isEmpty() && !m_groups.isEmpty()) {
        RtfGroupState &s = state();
        if (s.destination == RtfDestination::FontTable) {
            m_fonts.appendName(text);
        } else if (s.destination == RtfDestination::FieldInstruction) {
            m_fieldInstruction.append(text.left(maxInstruction - m_fieldInstruction.size()));
        } else if (showsText(s.destination)) {
            if (m_cellPending) {
                m_cellPending = false;
                sink().appendText(QStringLiteral("\t"), s.chars, s.para);
            }
            sink().appendText(text, s.chars, s.para);
        }
    }
    m_text.clear();
}

void RtfParser::endParagraph()
{
    m_text.endRun();
    flushText();
    if (m_cellPending) {
        m_cellPending = false;
        sink().appendText(QStringLiteral("\t"), state().chars, state().para);
    }
    sink().endParagraph(state().chars, state().para);
}

// Cells of a table row are read as text separated by tabs.
void RtfParser::openCell()
{
    if (m_cellPending)
        sink().appendText(QStringLiteral("\t"), state().chars, state().para);
    m_cellPending = true;
}

// A shape or a drawing object: its place, size and look are not kept, only the text of its
// text box. Shapes in a group of shapes send their boxes where the group's would go.
void RtfParser::beginShape(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (showsText(s.destination)) {
        s.boxText = s.destination;
        s.destination = RtfDestination::Shape;
    } else if (s.destination != RtfDestination::Shape) {
        s.destination = RtfDestination::Skip;
    }
}

// A text box's paragraphs are shown at the box's anchor, as paragraphs of their own.
void RtfParser::beginTextBox(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (s.destination == RtfDestination::Shape) {
        s.destination = s.boxText;
    } else if (!showsText(s.destination)) {
        s.destination = RtfDestination::Skip;
        return;
    }
    if (sink().paragraphHasText())
        endParagraph();
    s.opensBox = true;
}

// The text after the box, the rest of its anchor's paragraph, starts a paragraph of its own.
void RtfParser::endTextBox()
{
    if (sink().paragraphHasText())
        endParagraph();
}

// A footnote or endnote: its marker at the anchor, its text in the list that ends the page.
// A note within a note, a header or any other place that is not shown stays out.
void RtfParser::beginNote(QByteArrayView word)
{
    noteSkipped(word);
    RtfGroupState &s = state();
    if (s.destination != RtfDestination::Body) {
        s.destination = RtfDestination::Skip;
        return;
    }
    for (const QChar c : RtfNoteList::marker(m_noteList.begin()))
        m_text.addChar(c.unicode());
    flushText();
    s.destination = RtfDestination::Note;
    // The anchor is often raised; the note's text is not.
    s.chars.vertical = 0;
}
