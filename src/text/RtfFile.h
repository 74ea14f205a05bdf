#pragma once

#include <QString>

class QTextDocument;

// Page files on disk. A save writes the whole file beside the old one and then replaces
// it, so a failed save never destroys the previous good file; a read-only file stays
// read-only (the save fails) even for root.
class RtfFile
{
public:
    // Replaces the document's content by the file's. A missing or unreadable file is an
    // error and leaves the document unchanged.
    static bool load(const QString &path, QTextDocument *document, QString *error = nullptr);
    static bool save(const QTextDocument &document, const QString &path, QString *error = nullptr);
};
