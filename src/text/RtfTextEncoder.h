#pragma once

#include <QByteArray>
#include <QStringView>

// Writes text as ASCII RTF: characters of Windows-1251 as \'hh, which the fonts'
// \fcharset204 names, and everything else as \uN followed by '?' for readers without
// Unicode.
class RtfTextEncoder
{
public:
    static void append(QByteArray &out, QStringView text);
};
