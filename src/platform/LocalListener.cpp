#include "platform/LocalListener.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A pause after an accept that failed for want of memory or buffers.
constexpr int pauseMs = 100;

int openSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

LocalListener::LocalListener(QObject *parent) : QObject(parent) {}

LocalListener::~LocalListener()
{
    close();
}

bool LocalListener::listen(const QString &path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));

    // Only a socket is replaced; anything else in its place stays and is not listened on.
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(name.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // The mode of an unbound socket becomes the socket file's: no moment of it open to others.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 64) != 0) {
        ::close(fd);
        return false;
    }
    ::chmod(name.constData(), S_IRUSR | S_IWUSR);
    if (::stat(name.constData(), &st) == 0)
        m_inode = st.st_ino;
    m_fd = fd;
    m_path = path;
    m_spare = openSpare();
    m_notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalListener::acceptAll);
    return true;
}

void LocalListener::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    if (m_spare >= 0)
        ::close(m_spare);
    m_spare = -1;
    // A newer copy may have put its own socket in the place since.
    const QByteArray name = QFile::encodeName(m_path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == m_inode)
        ::unlink(name.constData());
}

int LocalListener::acceptOne()
{
    int fd;
    do
        fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    while (fd < 0 && (errno == EINTR || errno == ECONNABORTED));
    return fd;
}

void LocalListener::acceptAll()
{
    // A bounded round, so that a flood of callers does not keep the events waiting.
    for (int round = 0; round < 32 && m_fd >= 0; ++round) {
        int fd = acceptOne();
        if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
            emit descriptorsShort();
            fd = acceptOne();
            if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
                // Still no room: the caller is turned away (its start sees no answer and
                // tries again) rather than left knocking while the listener spins.
                if (m_spare >= 0) {
                    ::close(m_spare);
                    const int turnedAway = acceptOne();
                    if (turnedAway >= 0)
                        ::close(turnedAway);
                    m_spare = openSpare();
                }
                pause();
                return;
            }
        }
        if (fd >= 0) {
            emit accepted(fd);
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            pause();
        return;
    }
}

void LocalListener::pause()
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(false);
    QTimer::singleShot(pauseMs, m_notifier, [n = m_notifier] { n->setEnabled(true); });
}
