#include "text/RtfSymbolMap.h"

#include <array>

namespace {

constexpr char16_t privateBase = 0xf000;

struct Pair
{
    uchar glyph;
    char16_t unicode;
};

// The Symbol font: Greek letters at the Latin places and the mathematical signs above.
constexpr Pair symbolFont[] = {
    {0x22, u'\x2200'}, {0x24, u'\x2203'}, {0x27, u'\x220b'}, {0x2a, u'\x2217'},
    {0x2d, u'\x2212'}, {0x40, u'\x2245'}, {0x41, u'\x0391'}, {0x42, u'\x0392'},
    {0x43, u'\x03a7'}, {0x44, u'\x0394'}, {0x45, u'\x0395'}, {0x46, u'\x03a6'},
    {0x47, u'\x0393'}, {0x48, u'\x0397'}, {0x49, u'\x0399'}, {0x4a, u'\x03d1'},
    {0x4b, u'\x039a'}, {0x4c, u'\x039b'}, {0x4d, u'\x039c'}, {0x4e, u'\x039d'},
    {0x4f, u'\x039f'}, {0x50, u'\x03a0'}, {0x51, u'\x0398'}, {0x52, u'\x03a1'},
    {0x53, u'\x03a3'}, {0x54, u'\x03a4'}, {0x55, u'\x03a5'}, {0x56, u'\x03c2'},
    {0x57, u'\x03a9'}, {0x58, u'\x039e'}, {0x59, u'\x03a8'}, {0x5a, u'\x0396'},
    {0x5c, u'\x2234'}, {0x5e, u'\x22a5'}, {0x61, u'\x03b1'}, {0x62, u'\x03b2'},
    {0x63, u'\x03c7'}, {0x64, u'\x03b4'}, {0x65, u'\x03b5'}, {0x66, u'\x03c6'},
    {0x67, u'\x03b3'}, {0x68, u'\x03b7'}, {0x69, u'\x03b9'}, {0x6a, u'\x03d5'},
    {0x6b, u'\x03ba'}, {0x6c, u'\x03bb'}, {0x6d, u'\x03bc'}, {0x6e, u'\x03bd'},
    {0x6f, u'\x03bf'}, {0x70, u'\x03c0'}, {0x71, u'\x03b8'}, {0x72, u'\x03c1'},
    {0x73, u'\x03c3'}, {0x74, u'\x03c4'}, {0x75, u'\x03c5'}, {0x76, u'\x03d6'},
    {0x77, u'\x03c9'}, {0x78, u'\x03be'}, {0x79, u'\x03c8'}, {0x7a, u'\x03b6'},
    {0x7e, u'\x223c'}, {0xa1, u'\x03d2'}, {0xa2, u'\x2032'}, {0xa3, u'\x2264'},
    {0xa4, u'\x2044'}, {0xa5, u'\x221e'}, {0xa6, u'\x0192'}, {0xa7, u'\x2663'},
    {0xa8, u'\x2666'}, {0xa9, u'\x2665'}, {0xaa, u'\x2660'}, {0xab, u'\x2194'},
    {0xac, u'\x2190'}, {0xad, u'\x2191'}, {0xae, u'\x2192'}, {0xaf, u'\x2193'},
    {0xb0, u'\x00b0'}, {0xb1, u'\x00b1'}, {0xb2, u'\x2033'}, {0xb3, u'\x2265'},
    {0xb4, u'\x00d7'}, {0xb5, u'\x221d'}, {0xb6, u'\x2202'}, {0xb7, u'\x2022'},
    {0xb8, u'\x00f7'}, {0xb9, u'\x2260'}, {0xba, u'\x2261'}, {0xbb, u'\x2248'},
    {0xbc, u'\x2026'}, {0xc0, u'\x2135'}, {0xc4, u'\x2297'}, {0xc5, u'\x2295'},
    {0xc6, u'\x2205'}, {0xc7, u'\x2229'}, {0xc8, u'\x222a'}, {0xc9, u'\x2283'},
    {0xca, u'\x2287'}, {0xcb, u'\x2284'}, {0xcc, u'\x2282'}, {0xcd, u'\x2286'},
    {0xce, u'\x2208'}, {0xcf, u'\x2209'}, {0xd0, u'\x2220'}, {0xd1, u'\x2207'},
    {0xd2, u'\x00ae'}, {0xd3, u'\x00a9'}, {0xd4, u'\x2122'}, {0xd5, u'\x220f'},
    {0xd6, u'\x221a'}, {0xd7, u'\x22c5'}, {0xd8, u'\x00ac'}, {0xd9, u'\x2227'},
    {0xda, u'\x2228'}, {0xdb, u'\x21d4'}, {0xdc, u'\x21d0'}, {0xdd, u'\x21d1'},
    {0xde, u'\x21d2'}, {0xdf, u'\x21d3'}, {0xe0, u'\x25ca'}, {0xe5, u'\x2211'},
    {0xf2, u'\x222b'},
};

// Wingdings: the marks Word's lists and check boxes use.
constexpr Pair wingdings[] = {
    {0x6c, u'\x25cf'}, {0x6e, u'\x25a0'}, {0x6f, u'\x25a1'}, {0x71, u'\x2751'},
    {0x75, u'\x25c6'}, {0x76, u'\x2756'}, {0x9f, u'\x2022'}, {0xa1, u'\x25cb'},
    {0xa7, u'\x25aa'}, {0xa8, u'\x25fb'}, {0xd8, u'\x27a2'}, {0xe0, u'\x2794'},
    {0xe8, u'\x2794'}, {0xfb, u'\x2717'}, {0xfc, u'\x2714'}, {0xfd, u'\x2612'},
    {0xfe, u'\x2611'},
};

// A font that is neither: Word's bullets, the Symbol dot among the Wingdings marks.
constexpr Pair bullets[] = {
    {0x6c, u'\x25cf'}, {0x6e, u'\x25a0'}, {0x6f, u'\x25a1'}, {0x71, u'\x2751'},
    {0x75, u'\x25c6'}, {0x76, u'\x2756'}, {0xa7, u'\x25aa'}, {0xa8, u'\x25fb'},
    {0xb7, u'\x2022'}, {0xd8, u'\x27a2'}, {0xe0, u'\x2794'}, {0xfc, u'\x2714'},
    {0xfe, u'\x2611'},
};

using Table = std::array<char16_t, 256>;

template <std::size_t N>
Table build(const Pair (&pairs)[N])
{
    Table t{};
    t[0x20] = u' ';
    for (const Pair &p : pairs)
        t[p.glyph] = p.unicode;
    return t;
}

bool isSymbolFont(QStringView family)
{
    return family.startsWith(u"Symbol", Qt::CaseInsensitive);
}

bool isWingdings(QStringView family)
{
    return family.startsWith(u"Wingdings", Qt::CaseInsensitive);
}

const Table &tableFor(QStringView family)
{
    static const Table symbol = build(symbolFont);
    static const Table wings = build(wingdings);
    static const Table word = build(bullets);
    if (isSymbolFont(family))
        return symbol;
    if (isWingdings(family))
        return wings;
    return word;
}

bool isSymbol(char16_t c)
{
    return c >= privateBase + 0x20 && c <= privateBase + 0xff;
}

} // namespace

namespace RtfSymbolMap {

bool isSymbolFamily(QStringView family)
{
    return isSymbolFont(family) || isWingdings(family);
}

bool hasSymbols(QStringView text)
{
    for (const QChar c : text) {
        if (isSymbol(c.unicode()))
            return true;
    }
    return false;
}

void apply(QString &text, QStringView family)
{
    const Table &table = tableFor(family);
    for (QChar &c : text) {
        if (!isSymbol(c.unicode()))
            continue;
        if (const char16_t u = table[c.unicode() - privateBase])
            c = QChar(u);
    }
}

} // namespace RtfSymbolMap
