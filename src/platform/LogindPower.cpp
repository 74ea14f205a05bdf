/*
 * Turns a request for power off, restart or log off into blocking calls to logind. The bus
 * connection is made at the first request, unless one was given, and kept for later ones. Logging
 * off may take three calls in a row, each waiting up to timeoutMs, so the caller can be held for
 * about 15 seconds.
 */
#include "platform/LogindPower.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// An error reply and a timeout both count as failure; success means the manager answered the call,
// not that the session has already ended.
bool succeeded(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}
} // namespace

bool LogindPower::request(quint32 flags)
{
    if (!m_bus)
        m_bus = QDBusConnection::systemBus();
    if (!m_bus->isConnected())
        return false;
    // The value is compared whole, not bit by bit: flags equal to none of the three constants are
    // refused without a call.
    switch (flags) {
    case PowerOff:
        return callManager(*m_bus, QStringLiteral("PowerOff"), {false});
    case Reboot:
        return callManager(*m_bus, QStringLiteral("Reboot"), {false});
    case LogOff:
        return terminateOwnSession(*m_bus);
    default:
        return false;
    }
}

bool LogindPower::callManager(QDBusConnection &bus, const QString &method,
                              const QVariantList &arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, managerPath, managerInterface, method);
    call.setArguments(arguments);
    return succeeded(bus.call(call, QDBus::Block, timeoutMs));
}

// The session this process belongs to, found by its process id; a process started outside
// any session falls back to the session the desktop named in the environment.
bool LogindPower::terminateOwnSession(QDBusConnection &bus)
{
    QDBusMessage find = QDBusMessage::createMethodCall(service, managerPath, managerInterface,
                                                       QStringLiteral("GetSessionByPID"));
    // The method takes an unsigned 32-bit number, while applicationPid() is 64 bits wide; without
    // the cast the D-Bus signature would not match.
    find.setArguments({quint32(QCoreApplication::applicationPid())});
    const QDBusReply<QDBusObjectPath> session = bus.call(find, QDBus::Block, timeoutMs);
    if (session.isValid()) {
        const QDBusMessage terminate = QDBusMessage::createMethodCall(
            service, session.value().path(), sessionInterface, QStringLiteral("Terminate"));
        // A failed Terminate does not end the attempt: the session named in the environment is
        // tried next.
        if (succeeded(bus.call(terminate, QDBus::Block, timeoutMs)))
            return true;
    }
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty())
        return false;
    return callManager(bus, QStringLiteral("TerminateSession"), {id});
}
