/*
 * Folds characters for comparison and maps each folded one to a single byte. One character gives
 * one byte, so offsets in the bytes are offsets in the text. Equal characters after folding have
 * equal bytes, but not the reverse.
 */
#include "search/SearchFold.h"

#include <array>

namespace {

constexpr char16_t smallYo = 0x451;
constexpr char16_t smallYe = 0x435;
constexpr char16_t smallA = 0x430;
constexpr char16_t smallYa = 0x44f;

char16_t fold(char16_t c)
{
    const char16_t f = QChar(c).toCaseFolded().unicode();
    return f == smallYo ? smallYe : f;
}

// Built once: a table lookup per character keeps folding a page at memory speed.
const std::array<unsigned char, 0x10000> &byteTable()
{
    // A static local is initialised once even when several threads fold their first page together.
    static const std::array<unsigned char, 0x10000> table = [] {
        std::array<unsigned char, 0x10000> t{};
        for (int c = 0; c < 0x10000; ++c) {
            const char16_t f = fold(char16_t(c));
            // ASCII keeps its code and "а" to "я" take 0xe0 to 0xff. The rest share: "é" (0xe9)
            // gives 0x80 + 41 = 0xa9, and so does 0x4e29.
            if (f < 0x80)
                t[c] = static_cast<unsigned char>(f);
            else if (f >= smallA && f <= smallYa)
                t[c] = static_cast<unsigned char>(0xe0 + (f - smallA));
            else
                t[c] = static_cast<unsigned char>(0x80 + f % 0x60); // shared, 0x80..0xdf
        }
        return t;
    }();
    return table;
}

} // namespace

namespace SearchFold {

QChar foldedChar(QChar c)
{
    return QChar(fold(c.unicode()));
}

char foldedByte(QChar c)
{
    return static_cast<char>(byteTable()[c.unicode()]);
}

QByteArray foldedBytes(QStringView text)
{
    const auto &table = byteTable();
    QByteArray out(text.size(), Qt::Uninitialized);
    char *o = out.data();
    for (const QChar c : text)
        *o++ = static_cast<char>(table[c.unicode()]);
    return out;
}

} // namespace SearchFold
