#pragma once

#include "platform/InstanceLock.h"

#include <QLockFile>
#include <memory>

// A lock file in the user's runtime folder, named after the program folder. A lock left
// by a crashed process is noticed by its dead owner and taken over.
class LockFileInstance : public InstanceLock
{
public:
    bool acquire(const QString &programFolder) override;
    static QString lockPath(const QString &programFolder);

private:
    std::unique_ptr<QLockFile> m_lock;
};
