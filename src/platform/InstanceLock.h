#pragma once

#include <QString>

// Refuses a second running copy of the program for the same user and program folder.
class InstanceLock
{
public:
    virtual ~InstanceLock() = default;
    // True when this process is now the only one running on the folder; the lock is
    // held until the object is destroyed or the process ends.
    virtual bool acquire(const QString &programFolder) = 0;
};
