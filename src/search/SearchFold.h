#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringView>

// The letters a search takes as equal: capitals and small letters, Latin and Cyrillic, and
// "ё" with "е", which Russian writers mix. Folded text is kept as one byte per UTF-16
// unit, so an offset in it is the offset in the text: ASCII and "а".."я" each have a byte
// of their own, every other character shares one of the remaining bytes with others
// (a match on those is confirmed on the text itself).
namespace SearchFold {

// The character a search compares `c` as.
QChar foldedChar(QChar c);
// The byte `c` is kept as.
char foldedByte(QChar c);
QByteArray foldedBytes(QStringView text);
// Whether a byte stands for one folded character only, so that equal bytes need no check.
inline bool isExact(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 || b >= 0xe0;
}

} // namespace SearchFold
