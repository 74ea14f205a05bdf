#include "text/RtfFontTable.h"

#include "text/RtfCodePage.h"

void RtfFontTable::begin(int number)
{
    // An entry still open, its ';' missing, is filed here before the reset would lose it.
    commit();
    m_open = true;
    m_number = number;
    m_charsetCodePage = -1;
    m_explicitCodePage = -1;
    m_name.clear();
}

void RtfFontTable::setCharset(int charset)
{
    m_charsetCodePage = RtfCodePage::numberForCharset(charset, -1, m_defaultCodePage);
}

void RtfFontTable::setCodePage(int codePage)
{
    m_explicitCodePage = codePage;
}

int RtfFontTable::entryCodePage() const
{
    const int page = m_explicitCodePage > 0 ? m_explicitCodePage
                   : m_charsetCodePage > 0  ? m_charsetCodePage
                                            : m_defaultCodePage;
    // A Symbol font's name is written in letters, not in its own glyphs.
    return page == RtfCodePage::symbol ? m_defaultCodePage : page;
}

void RtfFontTable::appendName(const QString &text)
{
    if (!m_open)
        return;
    // A name is one line of printable characters; a tab or line break in it would not
    // survive being written back.
    for (const QChar c : text) {
        if (m_name.size() >= maxNameLength)
            return;
        if (c.unicode() >= 0x20 && c != QChar::LineSeparator && c != QChar::ParagraphSeparator)
            m_name.append(c);
    }
}

void RtfFontTable::commit()
{
    if (!m_open)
        return;
    m_open = false;
    ++m_revision;
    // A full table still lets a known number be declared again; the later entry replaces the
    // earlier.
    if (m_fonts.size() >= maxFonts && !m_fonts.contains(m_number))
        return;
    Font &font = m_fonts[m_number];
    font.name = m_name.trimmed();
    // Zero or less means no page of its own: codePage then takes the default at lookup, so a later
    // change of default still counts.
    font.codePage = m_explicitCodePage > 0 ? m_explicitCodePage : m_charsetCodePage;
}

const RtfFontTable::Font *RtfFontTable::find(int number) const
{
    auto it = m_fonts.constFind(number < 0 ? m_defaultFont : number);
    if (it == m_fonts.constEnd())
        it = m_fonts.constFind(m_defaultFont);
    return it == m_fonts.constEnd() ? nullptr : &it.value();
}

QString RtfFontTable::family(int number) const
{
    const Font *font = find(number);
    return font ? font->name : QString();
}

int RtfFontTable::codePage(int number) const
{
    const Font *font = find(number);
    return font && font->codePage > 0 ? font->codePage : m_defaultCodePage;
}
