#pragma once

#include "text/RtfDropped.h"

#include <QString>

class QTextDocument;

// Page files on disk. A save writes the whole file beside the old one and then replaces
// it, so a failed save never destroys the previous good file; a read-only file stays
// read-only (the save fails) even for root.
class RtfFile
{
public:
    // Larger files are not pages (a link to a device, a stray disk image).
    static constexpr qint64 maxFileBytes = qint64(256) * 1024 * 1024;

    // Replaces the document's content by the file's. A missing or unreadable file is an
    // error and leaves the document unchanged.
    using ReadNotes = RtfReadNotes;
    static bool load(const QString &path, QTextDocument *document, QString *error = nullptr,
                     ReadNotes *notes = nullptr);
    static bool save(const QTextDocument &document, const QString &path, QString *error = nullptr);
};
