#pragma once

#include "export/ExportFormat.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// A page in the formats people share it in: plain text, HTML, Markdown, OpenDocument text
// and PDF. The page is read, never changed: each format works on a copy of it.
namespace PageExport {

// The file's bytes in `format`. Pictures go into the HTML (inside the file, so that it
// travels alone) and into the OpenDocument file; plain text and Markdown leave them out.
// False, with the reason in `error`, when the format could not be made.
bool render(const QTextDocument &page, ExportFormat::Format format, QByteArray *out,
            QString *error = nullptr);

// Writes the page to `path` in the format its name's ending names; the file is written
// whole before it replaces an older one.
bool write(const QTextDocument &page, const QString &path, QString *error = nullptr);

// Reads the page file `rtfPath` and writes it to `outPath`, for `plumka --export`. The
// error is a whole sentence for the user.
bool exportFile(const QString &rtfPath, const QString &outPath, QString *error = nullptr);

} // namespace PageExport
