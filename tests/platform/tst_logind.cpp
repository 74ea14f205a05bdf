/*
 * Checks which calls LogindPower makes for each request value and what it returns when they
 * succeed, are refused or find no manager. The fake objects write every call they receive into a
 * shared log as a line of text, and the tests compare the whole list, so the order and number of
 * calls matter as well as their arguments. Before each case init() empties the log and puts the
 * fakes back to granting everything.
 */
#include "platform/LogindPower.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <unistd.h>

namespace {

// What the fake login manager was asked, shared with the thread that answers.
struct Log
{
    // Held while a call is appended from the answering thread. The test thread sets the switches
    // before a request and reads the list after it has returned.
    QMutex mutex;
    QStringList calls;
    bool refuse = false;
    bool knowsSession = true;
    void add(const QString &call)
    {
        QMutexLocker lock(&mutex);
        calls << call;
    }
};

// The class info gives the D-Bus interface name that callers address, and the slot names serve as
// the method names, so neither can be renamed freely. QDBusContext lets a slot answer with an
// error instead of a normal reply.
class FakeManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit FakeManager(Log *log) : m_log(log) {}

public slots:
    void PowerOff(bool interactive) { answer(QStringLiteral("PowerOff %1").arg(interactive)); }
    void Reboot(bool interactive) { answer(QStringLiteral("Reboot %1").arg(interactive)); }
    void TerminateSession(const QString &id) { answer(QStringLiteral("TerminateSession ") + id); }
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        // The process id differs from run to run, so the log records only whether it is this
        // process: 1 if it is, 0 if not. The fakes live in the same process as the caller, which
        // makes getpid() the right value to compare with.
        m_log->add(QStringLiteral("GetSessionByPID %1").arg(pid == uint(getpid())));
        if (!m_log->knowsSession)
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                           QStringLiteral("no session"));
        // Must match the path under which the session object is registered, or Terminate would not
        // reach it. After an error reply this value is not sent.
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_32"));
    }

private:
    void answer(const QString &call)
    {
        // Logged before the refusal, so a refused call still shows up in the list.
        m_log->add(call);
        if (m_log->refuse)
            sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("Interactive authentication required."));
    }
    Log *m_log;
};

class FakeSession : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    explicit FakeSession(Log *log) : m_log(log) {}

public slots:
    void Terminate()
    {
        m_log->add(QStringLiteral("Terminate"));
        if (m_log->refuse)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("denied"));
    }

private:
    Log *m_log;
};

} // namespace

// The login manager is played on a private session bus by objects of another thread
// and connection, so each request really travels over the bus.
class TestLogind : public QObject
{
    Q_OBJECT
private:
    Log m_log;
    QThread m_thread;
    FakeManager *m_manager = nullptr;
    FakeSession *m_session = nullptr;

private slots:
    void initTestCase()
    {
        // Skipping here skips every test of the class.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        QDBusConnection service =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.login1")));
        // Created without a parent, because an object that has one cannot be moved to another
        // thread.
        m_manager = new FakeManager(&m_log);
        m_session = new FakeSession(&m_log);
        m_manager->moveToThread(&m_thread);
        m_session->moveToThread(&m_thread);
        // request() returns the outcome, so the test thread is busy waiting while the call is
        // answered; the fakes need an event loop of their own.
        m_thread.start();
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1"), m_manager,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1/session/_32"),
                                       m_session, QDBusConnection::ExportAllSlots));
    }
    void cleanupTestCase()
    {
        // The thread has to be finished before its objects are deleted from this one.
        m_thread.quit();
        m_thread.wait();
        delete m_manager;
        delete m_session;
    }
    void init()
    {
        m_log.calls.clear();
        m_log.refuse = false;
        m_log.knowsSession = true;
        // The session running the tests may have set this, and its value must not reach the
        // log-off fallback.
        qunsetenv("XDG_SESSION_ID");
    }

    void requests_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");
        // The 0 after the method name is the logged "interactive" argument: the request must not
        // ask for a password prompt.
        QTest::newRow("power off") << quint32(8) << false << true << QStringList{"PowerOff 0"};
        QTest::newRow("restart") << quint32(2) << false << true << QStringList{"Reboot 0"};
        QTest::newRow("log off") << quint32(0) << false << true
                                 << QStringList{"GetSessionByPID 1", "Terminate"};
        // Exactly one call is expected, so a refusal is reported and not tried again by another
        // route.
        QTest::newRow("power off refused")
            << quint32(8) << true << false << QStringList{"PowerOff 0"};
        // A value with no matching action returns false without a single call.
        QTest::newRow("unknown request") << quint32(4) << false << false << QStringList{};
    }
    void requests()
    {
        QFETCH(quint32, flags);
        QFETCH(bool, refuse);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);
        m_log.refuse = refuse;
        LogindPower power(QDBusConnection::sessionBus());
        QCOMPARE(power.request(flags), accepted);
        QCOMPARE(m_log.calls, calls);
    }

    // A process the manager places in no session logs off the desktop's session by name.
    void logOffBySessionName()
    {
        m_log.knowsSession = false;
        qputenv("XDG_SESSION_ID", "c7");
        LogindPower power(QDBusConnection::sessionBus());
        QVERIFY(power.request(0));
        // The lookup by process comes first, and only its failure leads to the name from the
        // environment.
        QCOMPARE(m_log.calls, (QStringList{"GetSessionByPID 1", "TerminateSession c7"}));
    }

    // No login manager on the bus at all: refused at once.
    void noManager()
    {
        // Nothing listens at this address, so the connection is never established, and the request
        // must fail although the fake manager is still present on the session bus.
        QDBusConnection other =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "none");
        LogindPower power(other);
        QVERIFY(!power.request(8));
    }
};

QTEST_GUILESS_MAIN(TestLogind)
#include "tst_logind.moc"
