#pragma once

#include <QByteArray>
#include <QStringList>

// The settings file as text: lines ended by CR LF. Files from the original Windows
// systems are Windows-1251; we write UTF-8 and read a file that is valid UTF-8 as such.
namespace SettingsText {

inline constexpr int lineCount = 26;

QString decode(const QByteArray &bytes);
// The file's lines, without their ends; a last line without an end counts, an empty
// file has none.
QStringList lines(const QByteArray &bytes);
QByteArray encode(const QStringList &lines);

// 1-based column, at most `length` characters; fewer or none when the line is shorter.
QString field(const QString &line, int column, int length);

} // namespace SettingsText
