#pragma once

#include <QString>
#include <QStringList>

// The formats a page can be exported to, told by the file's type (its name's ending).
namespace ExportFormat {

enum class Format { None, PlainText, Html, Markdown, Odt, Pdf };

// The format of a file name by its ending, letter case ignored; None for any other.
Format forPath(const QString &path);
// The endings of a format, the usual one first ("html", "htm").
QStringList suffixes(Format format);
// The formats in the order the save dialog offers them.
QList<Format> all();
// The save dialog's file type of a format: "Веб-страница (*.html *.htm)".
QString filter(Format format);
// `path` with the format's usual ending added when it has none of the format's own.
QString withSuffix(const QString &path, Format format);

} // namespace ExportFormat
