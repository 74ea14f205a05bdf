#include "text/RtfFile.h"

#include "platform/SafeSave.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>


namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool RtfFile::load(const QString &path, QTextDocument *document, QString *error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return fail(error, QStringLiteral("file not found"));
    if (info.isDir())
        return fail(error, QStringLiteral("not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(error, file.errorString());
    RtfReader::read(data, document);
    return true;
}

bool RtfFile::save(const QTextDocument &document, const QString &path, QString *error)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    return SafeSave::write(path, RtfWriter::write(document), error);
}
