#pragma once

#include <QByteArray>
#include <QStringList>

// The program's small text files (settings, skin layouts) as people really have them:
// UTF-8 when written here, Windows Cyrillic when written on the original Windows systems,
// with CR LF line ends or a Linux editor's LF. Columns count characters, so the decoding
// must be right before any value is taken out by position.
namespace LegacyText {

// UTF-8 when the bytes are valid UTF-8 (a byte order mark is dropped), else Windows-1251.
QString decode(const QByteArray &bytes);

// The lines without their ends. CR LF, a lone LF or a lone CR ends a line; a last line
// without an end counts, and an end after it adds no line.
QStringList lines(const QByteArray &bytes);

} // namespace LegacyText
