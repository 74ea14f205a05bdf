#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>
#include <memory>

// A hidden lock file in the program folder (".plumka.lock"); when the folder takes no new
// file, one in the user's runtime folder named after the program folder. A lock left by a
// crashed process is noticed by its dead owner and taken over.
class LockFileInstance : public InstanceLock
{
public:
    bool acquire(const QString &programFolder) override;
    static QString folderLockPath(const QString &programFolder);
    static QString runtimeLockPath(const QString &programFolder);

private:
    bool tryPath(const QString &path);

    std::unique_ptr<QLockFile> m_lock;
};
