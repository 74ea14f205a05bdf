#include "text/RtfParser.h"

#include "text/RtfCodePage.h"

#include <cstring>

RtfParser::RtfParser(QByteArrayView data, QTextDocument *document)
    : m_tokenizer(data), m_builder(document, m_fonts, m_colors)
{
}

void RtfParser::run()
{
    for (RtfToken token = m_tokenizer.next(); token.type != RtfToken::End;
         token = m_tokenizer.next()) {
        if (m_skip > 0)
            consumeSkipped(token);
        if (token.type == RtfToken::End)
            continue;
        if (!handleToken(token))
            break;
    }
    // A truncated file shows what was read.
    flushBytes();
    if (m_highSurrogate && !m_groups.isEmpty())
        appendChar(0);
    m_builder.finish();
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
        flushBytes();
        m_groups.push();
        m_groupJustOpened = true;
        m_ignorable = false;
        return true;
    case RtfToken::GroupEnd:
        flushBytes();
        if (m_groups.isEmpty())
            return false;
        if (m_highSurrogate)
            appendChar(0); // the pair's other half does not cross a group
        if (state().destination == RtfDestination::FontTable)
            m_fonts.commit();
        m_ignorable = false;
        return m_groups.pop();
    default:
        break;
    }
    if (m_groups.isEmpty())
        return true; // nothing is read outside the outermost group
    switch (token.type) {
    case RtfToken::ControlWord:
        handleWord(token);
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
    default: // binary data is never text
        flushBytes();
        break;
    }
    m_ignorable = false;
    return true;
}

void RtfParser::handleWord(const RtfToken &token)
{
    flushBytes();
    const RtfWord word = RtfControlWord::lookup(token.word);
    RtfGroupState &s = state();
    const int param = token.param;

    // Destinations first: they decide where the rest of the group goes.
    switch (word) {
    case RtfWord::SkipDestination:
        s.destination = RtfDestination::Skip;
        return;
    case RtfWord::FontTable:
        s.destination = RtfDestination::FontTable;
        return;
    case RtfWord::ColorTable:
        s.destination = RtfDestination::ColorTable;
        return;
    case RtfWord::Object:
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
        appendUnicode(param);
        m_skip = s.unicodeSkip;
        return;
    }

    switch (s.destination) {
    case RtfDestination::Body:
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
    default:
        return;
    }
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
            m_fonts.setDefaultCodePage(RtfCodePage::forNumber(param).number() == param ? param
                                                                                       : 1252);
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
        if (m_builder.paragraphHasText())
            endParagraph();
        break;
    case RtfWord::Row:
        m_cellPending = false;
        endParagraph();
        break;
    case RtfWord::Cell: openCell(); break;
    case RtfWord::Line: appendChar(QChar::LineSeparator); break;
    case RtfWord::Tab: appendChar(u'\t'); break;
    case RtfWord::EmDash: appendChar(u'\x2014'); break;
    case RtfWord::EnDash: appendChar(u'\x2013'); break;
    case RtfWord::EmSpace: appendChar(u'\x2003'); break;
    case RtfWord::EnSpace: appendChar(u'\x2002'); break;
    case RtfWord::QmSpace: appendChar(u'\x2005'); break;
    case RtfWord::Bullet: appendChar(u'\x2022'); break;
    case RtfWord::LeftQuote: appendChar(u'\x2018'); break;
    case RtfWord::RightQuote: appendChar(u'\x2019'); break;
    case RtfWord::LeftDoubleQuote: appendChar(u'\x201c'); break;
    case RtfWord::RightDoubleQuote: appendChar(u'\x201d'); break;
    case RtfWord::Zwj: appendChar(u'\x200d'); break;
    case RtfWord::Zwnj: appendChar(u'\x200c'); break;
    case RtfWord::LtrMark: appendChar(u'\x200e'); break;
    case RtfWord::RtlMark: appendChar(u'\x200f'); break;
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
    flushBytes();
    if (state().destination != RtfDestination::Body)
        return;
    switch (symbol) {
    case '~': appendChar(u'\xa0'); break;
    case '-': appendChar(u'\xad'); break;
    case '_': appendChar(u'\x2011'); break;
    case '\n': endParagraph(); break;
    default: break;
    }
}

void RtfParser::handleText(QByteArrayView bytes)
{
    switch (state().destination) {
    case RtfDestination::Body:
        appendBytes(bytes);
        return;
    case RtfDestination::FontTable:
        // A ';' ends a font entry; one written as \'3b belongs to the name.
        for (qsizetype semi = bytes.indexOf(';'); semi >= 0; semi = bytes.indexOf(';')) {
            appendBytes(bytes.first(semi));
            flushBytes();
            m_fonts.commit();
            bytes = bytes.sliced(semi + 1);
        }
        appendBytes(bytes);
        return;
    case RtfDestination::ColorTable:
        for (const char b : bytes) {
            if (b == ';')
                m_colors.commit();
        }
        return;
    default:
        return;
    }
}

void RtfParser::appendBytes(QByteArrayView bytes)
{
    if (m_groups.isEmpty())
        return;
    const RtfDestination dest = state().destination;
    if (bytes.isEmpty() || (dest != RtfDestination::Body && dest != RtfDestination::FontTable))
        return;
    const int page = dest == RtfDestination::FontTable ? m_fonts.entryCodePage()
                                                       : m_fonts.codePage(state().chars.font);
    if (!m_bytes.isEmpty() && page != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = page;
    const qsizetype size = m_bytes.size();
    m_bytes.resize(size + bytes.size());
    std::memcpy(m_bytes.data() + size, bytes.data(), size_t(bytes.size()));
}

void RtfParser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    m_decoded.resize(0);
    RtfCodePage::forNumber(m_bytesCodePage).decode(m_bytes, m_decoded);
    m_bytes.resize(0); // keeps the buffer for the next run
    if (m_highSurrogate && !m_decoded.isEmpty()) {
        m_highSurrogate = 0;
        m_decoded.prepend(QChar(QChar::ReplacementCharacter));
    }
    appendDecoded(m_decoded);
}

// \uN: N is a signed 16-bit value, so characters above 32767 come negative; a character
// outside the basic plane comes as two \u with the halves of its surrogate pair.
void RtfParser::appendUnicode(int value)
{
    if (value < 0)
        value += 65536;
    if (value <= 0 || value > 0x10ffff)
        return;
    if (value > 0xffff) {
        appendChar(QChar::highSurrogate(char32_t(value)));
        appendChar(QChar::lowSurrogate(char32_t(value)));
        return;
    }
    appendChar(char16_t(value));
}

// Every decoded or escaped character comes through here, which pairs surrogates and
// turns a lone half into the replacement character.
void RtfParser::appendChar(char16_t c)
{
    QString text;
    if (m_highSurrogate) {
        if (QChar::isLowSurrogate(c)) {
            text.append(QChar(m_highSurrogate));
            text.append(QChar(c));
            m_highSurrogate = 0;
            appendDecoded(text);
            return;
        }
        m_highSurrogate = 0;
        text.append(QChar(QChar::ReplacementCharacter));
    }
    if (QChar::isHighSurrogate(c))
        m_highSurrogate = c;
    else if (QChar::isLowSurrogate(c))
        text.append(QChar(QChar::ReplacementCharacter));
    else if (c != 0 && (c >= 0x20 || c == u'\t' || c == QChar::LineSeparator))
        text.append(QChar(c));
    appendDecoded(text);
}

void RtfParser::appendDecoded(const QString &text)
{
    if (text.isEmpty() || m_groups.isEmpty())
        return;
    RtfGroupState &s = state();
    if (s.destination == RtfDestination::FontTable) {
        m_fonts.appendName(text);
        return;
    }
    if (s.destination != RtfDestination::Body)
        return;
    if (m_cellPending) {
        m_cellPending = false;
        m_builder.appendText(QStringLiteral("\t"), s.chars, s.para);
    }
    m_builder.appendText(text, s.chars, s.para);
}

void RtfParser::endParagraph()
{
    if (m_highSurrogate)
        appendChar(0);
    if (m_cellPending) {
        m_cellPending = false;
        m_builder.appendText(QStringLiteral("\t"), state().chars, state().para);
    }
    m_builder.endParagraph(state().chars, state().para);
}

// Cells of a table row are read as text separated by tabs.
void RtfParser::openCell()
{
    if (m_cellPending)
        m_builder.appendText(QStringLiteral("\t"), state().chars, state().para);
    m_cellPending = true;
}
