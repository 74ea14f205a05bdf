#include "text/RtfFile.h"

#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The mode bits themselves: QFileInfo::isWritable() asks access(), which says yes to root.
bool hasNoWriteBit(const QFileInfo &info)
{
    const QFileDevice::Permissions p = info.permissions();
    return !(p & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// QSaveFile syncs the file's data but not the folder entry that the rename changed.
void syncFolder(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
    const QFileInfo info(path);
    if (info.isDir())
        return fail(error, QStringLiteral("not a file"));
    // Also as root: a page made read-only stays as it is.
    if (info.exists() && hasNoWriteBit(info))
        return fail(error, QStringLiteral("file is read-only"));

    const QByteArray data = RtfWriter::write(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    // A full disk makes write() fail while error() may still say nothing; check each step.
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason.isEmpty() ? QStringLiteral("write failed") : reason);
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        return fail(error, reason.isEmpty() ? QStringLiteral("write failed") : reason);
    }
    syncFolder(path);
    return true;
}
