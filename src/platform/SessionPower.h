#pragma once

#include <QString>
#include <QStringList>

// Ends the desktop session or the machine: log off (0), restart (2), power off (8).
// Nothing here may ask the user for a password; a request that needs one is refused.
class SessionPower
{
public:
    enum Request : quint32 { LogOff = 0, Reboot = 2, PowerOff = 8 };
    virtual ~SessionPower() = default;
    // True when the session accepted the request.
    virtual bool request(quint32 flags) = 0;
};

class FakeSessionPower : public SessionPower
{
public:
    QList<quint32> requests;
    bool accepts = true;
    bool request(quint32 flags) override
    {
        requests.append(flags);
        return accepts;
    }
};
