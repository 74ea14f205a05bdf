#include "text/RtfTextEncoder.h"

#include <QStringDecoder>

#include <array>
#include <charconv>

namespace {

// The Windows-1251 byte of each character of the basic plane, 0 where it has none.
const std::array<uchar, 65536> &cp1251Bytes()
{
    static const std::array<uchar, 65536> table = [] {
        std::array<uchar, 65536> t{};
        QStringDecoder decoder("windows-1251");
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            decoder.resetState();
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter && s.at(0).unicode() >= 0x80)
                t[s.at(0).unicode()] = uchar(b);
        }
        return t;
    }();
    return table;
}

char *writeHex(char *dst, uchar byte)
{
    static const char digits[] = "0123456789abcdef";
    *dst++ = '\\';
    *dst++ = '\'';
    *dst++ = digits[byte >> 4];
    *dst++ = digits[byte & 15];
    return dst;
}

char *writeWord(char *dst, const char *word)
{
    while (*word)
        *dst++ = *word++;
    return dst;
}

char *writeUnicode(char *dst, char16_t c)
{
    // A signed 16-bit number; a character outside the basic plane is already two UTF-16
    // units here and goes out as two \u.
    dst = writeWord(dst, "\\u");
    const auto [end, ec] = std::to_chars(dst, dst + 6, c > 32767 ? int(c) - 65536 : int(c));
    Q_UNUSED(ec);
    return end;
}

// "\\u-32768\\'hh" is the longest a character gets.
constexpr qsizetype maxBytesPerChar = 12;

void encode(QByteArray &out, QStringView text, bool unicode)
{
    const std::array<uchar, 65536> &bytes = cp1251Bytes();
    const qsizetype start = out.size();
    out.resize(start + text.size() * maxBytesPerChar);
    char *const begin = out.data();
    char *dst = begin + start;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x7f) {
            if (c == u'\\' || c == u'{' || c == u'}')
                *dst++ = '\\';
            *dst++ = char(c);
        } else if (c == u'\t') {
            dst = writeWord(dst, "\\tab ");
        } else if (c == QChar::LineSeparator) {
            dst = writeWord(dst, "\\line ");
        } else if (c >= 0x80 && bytes[c]) {
            if (unicode)
                dst = writeUnicode(dst, c);
            dst = writeHex(dst, bytes[c]);
        } else {
            // The fallback as a hex byte, as office suites write it: a reader that takes
            // "?" followed by a blank for one unit eats the blank.
            dst = writeUnicode(dst, c);
            dst = writeHex(dst, '?');
        }
    }
    out.resize(dst - begin);
}

} // namespace

void RtfTextEncoder::append(QByteArray &out, QStringView text)
{
    encode(out, text, true);
}

void RtfTextEncoder::appendName(QByteArray &out, QStringView text)
{
    encode(out, text, false);
}
