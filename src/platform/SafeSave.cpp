#include "platform/SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The rename is durable only once the folder's entry is on disk too.
void syncFolder(const QString &path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace SafeSave {

bool isReadOnly(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    const auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite);
}

bool write(const QString &path, const QByteArray &data, QString *error)
{
    if (isReadOnly(path))
        return fail(error, QStringLiteral("file is read-only"));
    if (QFileInfo(path).isDir())
        return fail(error, QStringLiteral("not a file"));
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
        return fail(error,
                    reason.isEmpty() ? QStringLiteral("could not replace the file") : reason);
    }
    syncFolder(path);
    return true;
}

} // namespace SafeSave
