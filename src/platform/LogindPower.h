#pragma once

#include "platform/SessionPower.h"

#include <QDBusConnection>

// Power off, restart and log off through the login manager on the system bus. The calls
// are not interactive: where the policy would ask for a password the manager refuses.
class LogindPower : public SessionPower
{
public:
    explicit LogindPower(const QDBusConnection &bus = QDBusConnection::systemBus());
    bool request(quint32 flags) override;

    // How long a call may wait for the manager.
    static constexpr int timeoutMs = 5000;

private:
    bool callManager(const QString &method, const QVariantList &arguments);
    bool terminateOwnSession();

    QDBusConnection m_bus;
};
