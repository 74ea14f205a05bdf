// The parser's body text: formatting words, characters and paragraphs.
#include "text/RtfParser.h"

#include "text/RtfCodePage.h"
#include "text/RtfSymbolMap.h"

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
    case RtfWord::NestRow:
    case RtfWord::Cell:
    case RtfWord::NestCell:
    case RtfWord::InTable:
    case RtfWord::TableLevel:
    case RtfWord::RowDefaults:
    case RtfWord::CellRight:
    case RtfWord::CellShading:
    case RtfWord::CellBorder:
    case RtfWord::CellMerge:
        tableWord(word, token);
        break;
    case RtfWord::ListNumber: p.listOverride = qMax(0, param); break;
    case RtfWord::ListItemLevel: p.listLevel = qBound(0, param, RtfListTable::maxLevels - 1); break;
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
    case RtfWord::PrintedField:
        // A page of notes is not printed in pages, and a number or date made up here
        // would be written back as plain text: nothing is shown, and the file is kept
        // aside before the first save. In a header or footer it is skipped with them.
        if (s.destination != RtfDestination::ListText)
            noteDropped();
        break;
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
    case RtfWord::Shading: c.shading = param; break;
    case RtfWord::Caps: c.caps = on; break;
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
    if (!readsText(state().destination))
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
    case RtfDestination::ListText:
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
    case RtfDestination::ShapePropertyName:
        // Only a short name is of use; a longer one is no name the reader looks for.
        if (m_shapeProperty.size() + bytes.size() <= 32)
            m_shapeProperty.append(bytes.trimmed());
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
    if (readsText(s.destination))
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
    if (m_text.isEmpty())
        return;
    const QString &text = m_text.text();
    if (!text.isEmpty() && !m_groups.isEmpty()) {
        RtfGroupState &s = state();
        if (s.destination == RtfDestination::FontTable) {
            m_fonts.appendName(text);
        } else if (s.destination == RtfDestination::FieldInstruction) {
            m_fieldInstruction.append(text.left(maxInstruction - m_fieldInstruction.size()));
        } else if (readsText(s.destination)) {
            // The symbols' private-use characters stand for the glyphs of a symbol font
            // (Symbol, Wingdings, a font of \fcharset2), and in a list's marker for Word's
            // bullets whatever the font; anywhere else they are the page's own.
            QString shown = text;
            if (RtfSymbolMap::hasSymbols(shown)) {
                const QString family = m_fonts.family(s.chars.font);
                if (s.destination == RtfDestination::ListText ||
                    m_fonts.codePage(s.chars.font) == RtfCodePage::symbol ||
                    RtfSymbolMap::isSymbolFamily(family))
                    RtfSymbolMap::apply(shown, family);
            }
            if (s.destination == RtfDestination::ListText) {
                if (m_marker.size() < maxMarker)
                    m_marker += shown;
                m_markerChars = s.chars;
            } else {
                // Hidden text is not shown, nor kept at the next save.
                if (s.chars.hidden && !shown.trimmed().isEmpty())
                    noteDropped();
                showMarker();
                sink().appendText(shown, s.chars, s.para);
            }
        }
    }
    m_text.clear();
}

void RtfParser::endParagraph()
{
    m_text.endRun();
    flushText();
    showMarker();
    sink().endParagraph(state().chars, state().para);
}

// A list item's marker written as text comes before the item's own text; the page draws
// it itself when it knows the item's list (\ls, \pn), and then the text is left out.
void RtfParser::showMarker()
{
    if (m_marker.isEmpty())
        return;
    const RtfGroupState &s = state();
    if (s.para.listOverride == 0 && s.para.pnStyle == 0)
        sink().appendText(m_marker, m_markerChars, s.para);
    m_marker.clear();
}
