#include "platform/SafeSave.h"

#include "platform/FileAccess.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Where the bytes really go: a link's target is written, the link itself stays.
QString finalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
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

// A folder that takes no new file (a shared or managed folder) holding a file that may
// be written: the only way to save is into the file itself.
bool onlyInPlaceIsPossible(const QString &target)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray file = QFile::encodeName(target);
    return ::access(dir.constData(), W_OK) != 0 && ::access(file.constData(), W_OK) == 0;
}

// Writes into the existing file. The space is reserved first, so a full disk fails before
// a byte of the old text is touched.
bool writeInPlace(const QString &target, const QByteArray &data, QString *error)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(error, systemError());
    const auto closeFailing = [&] {
        const QString reason = systemError();
        ::close(fd);
        return fail(error, reason);
    };
    if (!data.isEmpty()) {
        const int r = ::posix_fallocate(fd, 0, off_t(data.size()));
        if (r != 0 && r != EOPNOTSUPP && r != EINVAL) {
            errno = r;
            return closeFailing();
        }
    }
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, size_t(data.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return closeFailing();
        done += n;
    }
    if (::ftruncate(fd, off_t(data.size())) != 0 || ::fsync(fd) != 0)
        return closeFailing();
    if (::close(fd) != 0)
        return fail(error, systemError());
    return true;
}

// The replacement takes the place of the old file: its owner, group and mode go over to
// it, so that a save as root leaves the user's file the user's, and a private page private.
// A new file follows its folder's habit: in a folder only its owner may enter, only its
// owner may read it. False when the old file's owner cannot be kept.
bool takeOver(int fd, const QString &target)
{
    struct stat before;
    if (::stat(QFile::encodeName(target).constData(), &before) != 0) {
        struct stat folder;
        if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) ==
                0 &&
            !(folder.st_mode & (S_IRWXG | S_IRWXO)))
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        return true;
    }
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != before.st_uid || now.st_gid != before.st_gid) &&
        ::fchown(fd, before.st_uid, before.st_gid) != 0)
        return false;
    return ::fchmod(fd, before.st_mode & 07777) == 0;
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
    switch (FileAccess::kind(path)) {
    case FileAccess::Kind::Missing:
    case FileAccess::Kind::Regular:
        break;
    case FileAccess::Kind::DanglingLink:
        return fail(error, QStringLiteral("the file is a link to nothing"));
    default:
        return fail(error, QStringLiteral("not a regular file"));
    }
    if (isReadOnly(path))
        return fail(error, QStringLiteral("file is read-only"));
    const QString target = finalPath(path);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (FileAccess::kind(target) == FileAccess::Kind::Regular && onlyInPlaceIsPossible(target))
            return writeInPlace(target, data, error);
        return fail(error, file.errorString());
    }
    // Another user's file that this one may write (a shared page): written in place, it
    // stays theirs.
    if (!takeOver(file.handle(), target)) {
        file.cancelWriting();
        return writeInPlace(target, data, error);
    }
    // The file buffers small writes: on a full disk write() still reports success and
    // commit() would put the empty temporary file in place of the old one. Everything must
    // have reached the temporary file before it may replace anything.
    const bool written = file.write(data) == data.size() && file.flush() &&
                         file.error() == QFileDevice::NoError && file.size() == data.size();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason.isEmpty() ? QStringLiteral("write failed") : reason);
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        return fail(error,
                    reason.isEmpty() ? QStringLiteral("could not replace the file") : reason);
    }
    syncFolder(target);
    return true;
}

} // namespace SafeSave
