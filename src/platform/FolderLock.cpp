#include "platform/FolderLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openQuietly(const QString &path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A pipe, device or link in the lock file's place is not opened through: the folder's
// own lock then stands alone.
int openLockFile(const QString &path)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = openQuietly(path, O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = openQuietly(path, O_RDONLY | flags); // written by another user or read-only
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
        closeFd(fd);
    return fd;
}

} // namespace

struct FolderLock::Wait
{
    std::mutex mutex;
    std::condition_variable cv;
    bool freed = false;
};

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::lockFilePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral(".plumka.lock"));
}

QString FolderLock::runtimeLockPath(const QString &programFolder)
{
    const QFileInfo info(programFolder);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("plumka-%1.lock").arg(QString::fromLatin1(hash)));
}

FolderLock::Try FolderLock::lockFd(int fd)
{
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return Try::Locked;
    return errno == EWOULDBLOCK ? Try::Busy : Try::Unsupported;
}

void FolderLock::release()
{
    closeFd(m_folderFd);
    closeFd(m_fileFd);
    closeFd(m_runtimeFd);
    m_held = false;
    m_folder.clear();
}

// Every copy takes the locks in the same order and gives up at the first one held by
// another, so two copies always meet on the first lock both file systems support.
bool FolderLock::acquire(const QString &programFolder)
{
    const QString folder = QDir(programFolder).absolutePath();
    if (m_held && m_folder == folder)
        return true;
    release();

    m_folderFd = openQuietly(folder, O_RDONLY | O_DIRECTORY);
    if (m_folderFd >= 0) {
        switch (lockFd(m_folderFd)) {
        case Try::Locked:
            break;
        case Try::Busy:
            release();
            m_busyPath = folder;
            return false;
        case Try::Unsupported: // NFS locks only files open for writing
            closeFd(m_folderFd);
            break;
        }
    }
    m_fileFd = openLockFile(lockFilePath(folder));
    if (m_fileFd >= 0) {
        switch (lockFd(m_fileFd)) {
        case Try::Locked:
            break;
        case Try::Busy:
            release();
            m_busyPath = lockFilePath(folder);
            return false;
        case Try::Unsupported:
            closeFd(m_fileFd);
            break;
        }
    }
    if (m_folderFd < 0 && m_fileFd < 0) {
        // Neither the folder nor a file in it takes a lock: the runtime folder, which is
        // the user's own and local, stands in for this host.
        const QString path = runtimeLockPath(folder);
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_runtimeFd = openLockFile(path);
        if (m_runtimeFd >= 0 && lockFd(m_runtimeFd) == Try::Busy) {
            release();
            m_busyPath = path;
            return false;
        }
        // No lock anywhere: a start is never refused for it.
    }
    m_held = true;
    m_folder = folder;
    m_busyPath.clear();
    return true;
}

// The wait is a blocking lock on a descriptor of its own, on a thread that lets go of the
// lock as soon as it has it: the next acquire then takes the locks in their order.
bool FolderLock::waitFree(int timeoutMs)
{
    if (m_busyPath.isEmpty())
        return true;
    if (!m_wait) {
        const int fd = openQuietly(m_busyPath, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return true; // gone: the next acquire says what it is now
        m_wait = std::make_shared<Wait>();
        std::thread([fd, wait = m_wait] {
            int rc;
            do
                rc = ::flock(fd, LOCK_EX);
            while (rc != 0 && errno == EINTR);
            ::close(fd); // lets go of the lock at once
            const std::lock_guard guard(wait->mutex);
            wait->freed = true;
            wait->cv.notify_all();
        }).detach();
    }
    std::unique_lock guard(m_wait->mutex);
    const bool freed = m_wait->cv.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                           [this] { return m_wait->freed; });
    guard.unlock();
    if (freed)
        m_wait.reset();
    return freed;
}
