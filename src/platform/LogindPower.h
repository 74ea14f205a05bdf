#pragma once

#include "platform/SessionPower.h"

#include <QDBusConnection>
#include <optional>

// Power off, restart and log off through the login manager on the system bus. The calls
// are not interactive: where the policy would ask for a password the manager refuses.
class LogindPower : public SessionPower
{
public:
    // The system bus is reached only when a request comes, so a run that never ends the
    // session never connects to it.
    LogindPower() = default;
    explicit LogindPower(const QDBusConnection &bus) : m_bus(bus) {}
    bool request(quint32 flags) override;

    // How long a call may wait for the manager.
    static constexpr int timeoutMs = 5000;

private:
    bool callManager(QDBusConnection &bus, const QString &method, const QVariantList &arguments);
    bool terminateOwnSession(QDBusConnection &bus);

    std::optional<QDBusConnection> m_bus;
};
