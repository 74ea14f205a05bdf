#include "text/RtfMacJapanese.h"

#include <QStringDecoder>

namespace {

char16_t singleByte(uchar b)
{
    if (b < 0x80)
        return b >= 0x20 || b == '\t' ? char16_t(b) : 0;
    if (b >= 0xa1 && b <= 0xdf)
        return char16_t(0xff61 + (b - 0xa1)); // half-width katakana, as in Shift_JIS
    switch (b) {
    case 0x80: return u'\\';
    case 0xa0: return 0x00a0;
    case 0xfd: return 0x00a9;
    case 0xfe: return 0x2122;
    case 0xff: return 0x2026;
    default: return 0xfffd;
    }
}

// Row 0x85: Apple's numbered and lettered symbols.
struct Run
{
    uchar firstTrail;
    uchar lastTrail;
    char16_t first;
};
constexpr Run row85[] = {
    {0x40, 0x53, 0x2460}, // ① to ⑳
    {0x5e, 0x71, 0x2474}, // ⑴ to ⒇
    {0x7c, 0x7e, 0x2776}, // ❶ to ❸
    {0x80, 0x85, 0x2779}, // ❹ to ❾
    {0x92, 0x9a, 0x2488}, // ⒈ to ⒐
    {0x9f, 0xaa, 0x2160}, // Ⅰ to Ⅻ
    {0xb3, 0xbe, 0x2170}, // ⅰ to ⅻ
    {0xdb, 0xf4, 0x249c}, // ⒜ to ⒵
};

char16_t appleSymbol(uchar trail)
{
    for (const Run &run : row85) {
        if (trail >= run.firstTrail && trail <= run.lastTrail)
            return char16_t(run.first + (trail - run.firstTrail));
    }
    return 0xfffd;
}

bool isTrailByte(uchar byte)
{
    return byte >= 0x40 && byte <= 0xfc && byte != 0x7f;
}

// Lead bytes of JIS X 0208: rows 1 to 8 (0x81-0x84) and the kanji (from 0x889f to 0xeafc).
bool isJis(uchar lead, uchar trail)
{
    return (lead >= 0x81 && lead <= 0x84) || (lead == 0x88 && trail >= 0x9f) ||
           (lead >= 0x89 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xea);
}

// Where Windows' Shift_JIS reads a JIS character as a look-alike.
char16_t jisForm(char16_t c)
{
    switch (c) {
    case 0xff5e: return 0x301c; // wave dash
    case 0x2225: return 0x2016; // double vertical line
    case 0xff0d: return 0x2212; // minus
    case 0xffe0: return 0x00a2; // cent
    case 0xffe1: return 0x00a3; // pound
    case 0xffe2: return 0x00ac; // not
    default: return c;
    }
}

void flushJis(QStringDecoder &decoder, QByteArray &pairs, QString &out)
{
    if (pairs.isEmpty())
        return;
    const QString text = decoder.isValid() ? decoder.decode(pairs) : QString();
    for (const QChar c : text)
        out.append(QChar(jisForm(c.unicode())));
    pairs.clear();
}

} // namespace

namespace RtfMacJapanese {

bool isLeadByte(uchar byte)
{
    return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

void decode(QByteArrayView bytes, QString &out)
{
    QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
    QByteArray pairs; // JIS characters, decoded together
    out.reserve(out.size() + bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        const uchar trail = i + 1 < bytes.size() ? uchar(bytes[i + 1]) : 0;
        if (isLeadByte(b) && isTrailByte(trail)) {
            ++i;
            if (isJis(b, trail)) {
                pairs.append(char(b)).append(char(trail));
                continue;
            }
            flushJis(decoder, pairs, out);
            out.append(QChar(b == 0x85 ? appleSymbol(trail) : char16_t(0xfffd)));
            continue;
        }
        flushJis(decoder, pairs, out);
        // A lead byte without its trail byte shows as U+FFFD, as Shift_JIS reads it.
        if (const char16_t c = isLeadByte(b) ? char16_t(0xfffd) : singleByte(b))
            out.append(QChar(c));
    }
    flushJis(decoder, pairs, out);
}

} // namespace RtfMacJapanese
