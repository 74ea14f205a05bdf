#include "text/RtfCodePage.h"

#include "text/RtfMacJapanese.h"

#include <QStringDecoder>

#include <deque>

namespace {

struct Known
{
    int number;
    const char *name;
    bool singleByte;
};

// Windows code page numbers with the converter names Qt 6.4 accepts for them.
constexpr Known knownPages[] = {
    {1252, "windows-1252", true},  {1251, "windows-1251", true},
    {1250, "windows-1250", true},  {1253, "windows-1253", true},
    {1254, "windows-1254", true},  {1255, "windows-1255", true},
    {1256, "windows-1256", true},  {1257, "windows-1257", true},
    {1258, "windows-1258", true},  {874, "windows-874", true},
    {437, "IBM437", true},         {850, "IBM850", true},
    {852, "IBM852", true},         {866, "IBM866", true},
    {10000, "macintosh", true},    {10007, "x-mac-cyrillic", true},
    {10006, "x-mac-greek", true},  {10029, "x-mac-centraleurroman", true},
    {10081, "x-mac-turkish", true},
    {20866, "KOI8-R", true},       {28591, "ISO-8859-1", true},
    {28592, "ISO-8859-2", true},   {28595, "ISO-8859-5", true},
    {932, "Shift_JIS", false},     {RtfCodePage::macJapanese, "Shift_JIS", false},
    {936, "GBK", false},
    {949, "windows-949", false},   {950, "Big5", false},
    {65001, "UTF-8", false},       {RtfCodePage::symbol, "", true},
};

bool keepsControl(char16_t c)
{
    return c >= 0x20 || c == u'\t';
}

} // namespace

// The name is kept as a pointer, so it must outlive the page; knownPages passes string literals.
RtfCodePage::RtfCodePage(int number, const char *name, bool singleByte)
    : m_number(number), m_name(name), m_singleByte(singleByte)
{
}

const RtfCodePage &RtfCodePage::forNumber(int codePage)
{
    // Built once and never changed, so readers on several threads share them.
    static const std::deque<RtfCodePage> pages = [] {
        // A deque builds each page in place and does not move it when growing, which the page
        // needs because a std::once_flag can be neither copied nor moved.
        std::deque<RtfCodePage> list;
        for (const Known &k : knownPages)
            list.emplace_back(k.number, k.name, k.singleByte);
        return list;
    }();
    for (const RtfCodePage &page : pages) {
        if (page.m_number == codePage)
            return page;
    }
    // The fallback is whatever stands first in knownPages, so Windows-1252 must stay in front.
    return pages.front();
}

int RtfCodePage::numberForCharset(int charset, int fallback, int documentPage)
{
    switch (charset) {
    case 0: // ANSI
        return 1252;
    case 2: return symbol;
    case 77: return 10000;
    case 78: return macJapanese;
    case 85: return 10006;
    case 86: return 10081;
    case 88: return 10029;
    case 89: return 10007;
    case 128: return isMac(documentPage) ? macJapanese : 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return fallback; // 1 (DEFAULT) and sets without a page of their own
    }
}

bool RtfCodePage::isLeadByte(int codePage, uchar byte)
{
    switch (codePage) {
    case 932:
    case macJapanese: return RtfMacJapanese::isLeadByte(byte);
    case 936:
    case 949:
    case 950: return byte >= 0x81 && byte <= 0xfe;
    default: return false;
    }
}

void RtfCodePage::buildTable() const
{
    if (m_number == symbol) {
        // Byte 0x41 becomes U+F041; below 0x20 only the tab is kept.
        for (int b = 0; b < 256; ++b)
            m_table[b] = b >= 0x20 ? char16_t(0xf000 + b) : keepsControl(char16_t(b)) ? b : 0;
        return;
    }
    QStringDecoder decoder(m_name);
    for (int b = 0; b < 256; ++b) {
        // Stays for an upper byte that does not convert to exactly one UTF-16 unit, or when the
        // converter is missing. Bytes below 0x80 are taken as ASCII without asking it.
        char16_t c = u'\xfffd';
        if (b < 0x80) {
            c = char16_t(b);
        } else if (decoder.isValid()) {
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            if (s.size() == 1)
                c = s.at(0).unicode();
            // Keeps an undefined byte from affecting the next one.
            decoder.resetState();
        }
        m_table[b] = keepsControl(c) ? c : 0;
    }
}

void RtfCodePage::decode(QByteArrayView bytes, QString &out) const
{
    if (m_singleByte) {
        std::call_once(m_built, [this] { buildTable(); });
        const qsizetype start = out.size();
        out.resize(start + bytes.size());
        char16_t *dst = reinterpret_cast<char16_t *>(out.data()) + start;
        for (const char b : bytes) {
            const char16_t c = m_table[uchar(b)];
            if (c)
                *dst++ = c;
        }
        out.resize(dst - reinterpret_cast<const char16_t *>(out.constData()));
        return;
    }
    if (m_number == macJapanese) {
        RtfMacJapanese::decode(bytes, out);
        return;
    }
    QStringDecoder decoder(m_name, QStringDecoder::Flag::Stateless);
    const QString text = decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    out.reserve(out.size() + text.size());
    for (const QChar c : text) {
        if (keepsControl(c.unicode()))
            out.append(c);
    }
}
