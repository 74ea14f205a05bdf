#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A file system of 1 MB mounted over a test's folder, so the test can fill it. Mounting
// needs root (CI runs as root); in a mount namespace of its own the mount goes away with
// the test process even when the test dies.
class SmallDisk
{
public:
    ~SmallDisk() { unmount(); }

    // False, with why in `why`, when the file system cannot be mounted here.
    bool mount(const QString &folder, QString *why)
    {
        if (::geteuid() != 0) {
            *why = QStringLiteral("mounting a 1 MB file system needs root (CI runs as root)");
            return false;
        }
        if (::unshare(CLONE_NEWNS) == 0)
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=1m,mode=0755") != 0) {
            *why = QStringLiteral("cannot mount a small file system: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_folder = folder;
        return true;
    }

    void unmount()
    {
        if (!m_folder.isEmpty())
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        m_folder.clear();
    }

private:
    QString m_folder;
};
