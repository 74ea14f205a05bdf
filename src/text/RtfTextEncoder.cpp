#include "text/RtfTextEncoder.h"

#include <QStringDecoder>

#include <array>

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

void appendHex(QByteArray &out, uchar byte)
{
    static const char digits[] = "0123456789abcdef";
    const char escape[4] = {'\\', '\'', digits[byte >> 4], digits[byte & 15]};
    out.append(escape, 4);
}

} // namespace

void RtfTextEncoder::append(QByteArray &out, QStringView text)
{
    const std::array<uchar, 65536> &bytes = cp1251Bytes();
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x7f) {
            if (c == u'\\' || c == u'{' || c == u'}')
                out.append('\\');
            out.append(char(c));
        } else if (c == u'\t') {
            out.append("\\tab ");
        } else if (c == QChar::LineSeparator) {
            out.append("\\line ");
        } else if (c >= 0x80 && bytes[c]) {
            appendHex(out, bytes[c]);
        } else {
            // A signed 16-bit number; a character outside the basic plane is already two
            // UTF-16 units here and goes out as two \u.
            out.append("\\u");
            out.append(QByteArray::number(c > 32767 ? int(c) - 65536 : int(c)));
            out.append('?');
        }
    }
}
