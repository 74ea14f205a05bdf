/*
 * Moves a page between disk and document: load checks what the path is, reads the bytes under a
 * size cap and then parses them, while save serializes the document and hands the bytes on for
 * writing.
 */
#include "text/RtfFile.h"

#include "platform/FileAccess.h"
#include "platform/SafeSave.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QTextDocument>

namespace {

// Returns false so a caller can report and leave in one statement; error may be null.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool RtfFile::load(const QString &path, QTextDocument *document, QString *error, ReadNotes *notes)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("file not found"));
    switch (FileAccess::kind(path)) {
    case FileAccess::Kind::Regular:
        break;
    case FileAccess::Kind::Missing:
    case FileAccess::Kind::DanglingLink:
        return fail(error, QStringLiteral("file not found"));
    default:
        return fail(error, QStringLiteral("not a file"));
    }
    const std::optional<QByteArray> data = FileAccess::read(path, maxFileBytes, error);
    if (!data)
        return false;
    // The document is first touched here, so the failures above leave it as it was.
    RtfReader::read(*data, document, notes);
    return true;
}

bool RtfFile::save(const QTextDocument &document, const QString &path, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    return SafeSave::write(path, RtfWriter::write(document), error);
}
