#pragma once

#include <QByteArray>
#include <QStringView>

// Writes text as ASCII RTF. Every character beyond ASCII goes as \uN, which all readers
// of today take, followed by its fallback for readers without Unicode: the character's
// Windows-1251 byte as \'hh (the fonts' \fcharset204), or '?' as \'3f.
class RtfTextEncoder
{
public:
    static void append(QByteArray &out, QStringView text);
    // A font's name in the font table, where readers take only code-page bytes: the
    // Windows-1251 characters as \'hh and the rest as \uN.
    static void appendName(QByteArray &out, QStringView text);
};
