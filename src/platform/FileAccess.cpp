#include "platform/FileAccess.h"

#include "platform/SafeSave.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// A big page read into fresh memory faults in every 4 KB page of the buffer one by one,
// which on a virtual machine costs more than the copy itself (85 ms for 20 MB, against
// 6 ms with huge pages). Asking for huge pages on the buffer's aligned middle spares that;
// the kernel may refuse, and then nothing changes.
void preferHugePages(char *data, qsizetype size)
{
    constexpr std::uintptr_t huge = 2 * 1024 * 1024;
    if (size < qsizetype(4 * huge))
        return;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(size)) & ~(huge - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}

} // namespace

namespace FileAccess {

Kind kind(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (::stat(name.constData(), &st) != 0) {
        struct stat link = {};
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return Kind::DanglingLink;
        return Kind::Missing;
    }
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    if (S_ISDIR(st.st_mode))
        return Kind::Directory;
    return Kind::Special;
}

std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a pipe put in the file's place cannot hold the open.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        fail(error, QString::fromLocal8Bit(strerror(errno)));
        return std::nullopt;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(error, QStringLiteral("not a regular file"));
        return std::nullopt;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        fail(error, QStringLiteral("file too large"));
        return std::nullopt;
    }
    QByteArray data;
    data.resize(qsizetype(st.st_size));
    preferHugePages(data.data(), data.size());
    qint64 done = 0;
    for (;;) {
        if (done == data.size()) {
            // The file may have grown since fstat; read on up to the bound.
            if (done >= maxBytes + 1)
                break;
            data.resize(qsizetype(qMin<qint64>(maxBytes + 1, done + 65536)));
        }
        const ssize_t n = ::read(fd, data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString reason = QString::fromLocal8Bit(strerror(errno));
            ::close(fd);
            fail(error, reason);
            return std::nullopt;
        }
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    if (done > maxBytes) {
        fail(error, QStringLiteral("file too large"));
        return std::nullopt;
    }
    data.truncate(qsizetype(done));
    return data;
}

bool touch(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind(path)) {
    case Kind::Missing: {
        // O_EXCL never follows a link, so a link appearing meanwhile is not written through.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno == EEXIST && kind(path) == Kind::Regular;
        ::close(fd);
        return true;
    }
    case Kind::Regular: {
        if (SafeSave::isReadOnly(path))
            return false;
        const int fd =
            ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    default:
        return false;
    }
}

} // namespace FileAccess
