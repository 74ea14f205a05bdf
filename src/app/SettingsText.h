#pragma once

#include <QByteArray>
#include <QStringList>

// The settings file as text: lines ended by CR LF, written as UTF-8; files from the
// original Windows systems (Windows-1251) read too.
namespace SettingsText {

inline constexpr int lineCount = 26;
// 26 short lines; a file anywhere near this size is not a settings file.
inline constexpr qint64 maxFileBytes = 1024 * 1024;

// The file's lines, without their ends; a last line without an end counts, an empty
// file has none.
QStringList lines(const QByteArray &bytes);
QByteArray encode(const QStringList &lines);

// 1-based column, at most `length` characters; fewer or none when the line is shorter.
QString field(const QString &line, int column, int length);

} // namespace SettingsText
