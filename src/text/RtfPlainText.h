#pragma once

#include <QByteArrayView>
#include <QString>

// A page file that is not RTF at all is shown as the text it holds.
class RtfPlainText
{
public:
    // True when the data starts as an RTF file does, after an optional UTF-8 byte order
    // mark and white space.
    static bool looksLikeRtf(QByteArrayView data);
    // The encoding a byte order mark names (UTF-8, UTF-16 either way round); without one
    // UTF-8 when the bytes are valid UTF-8, else Windows-1251; line ends of any kind
    // become '\n' and control characters other than tab are dropped.
    static QString decode(QByteArrayView data);
};
