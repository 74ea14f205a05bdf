#pragma once

#include "platform/InstanceLock.h"

#include <QString>

#include <memory>

// One running copy per program folder, held by the kernel: a lock on the folder itself
// (opened for reading, so a folder the user cannot write into still takes it) and one on
// ".plumka.lock" inside it, for file systems that lock files but not folders (NFS). The
// kernel drops both with their holder, so a copy that crashed, was killed or ran on
// another machine (a restored backup, a shared or synced home) never leaves a lock that
// blocks a start. Where the folder's file system refuses locks, a lock file in the
// user's runtime folder named after the program folder stands in.
class FolderLock : public InstanceLock
{
public:
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() override;

    // Idempotent for the folder already held.
    bool acquire(const QString &programFolder) override;
    void release();
    // After a refused acquire: waits up to `timeoutMs` for the holder to let go of the lock
    // it holds (the kernel wakes the wait the moment it does); true when it has. A wait cut
    // short goes on in the background and is taken up by the next call.
    bool waitFree(int timeoutMs);
    bool held() const { return m_held; }
    // Which locks were taken (for the note a test or a report reads).
    bool folderLocked() const { return m_folderFd >= 0; }
    bool fileLocked() const { return m_fileFd >= 0; }
    bool runtimeLocked() const { return m_runtimeFd >= 0; }

    static QString lockFilePath(const QString &programFolder);
    static QString runtimeLockPath(const QString &programFolder);

private:
    enum class Try { Locked, Busy, Unsupported };
    static Try lockFd(int fd);

    struct Wait;

    QString m_folder;
    // The lock found held by another copy, and the wait on it.
    QString m_busyPath;
    std::shared_ptr<Wait> m_wait;
    bool m_held = false;
    int m_folderFd = -1;
    int m_fileFd = -1;
    int m_runtimeFd = -1;
};
