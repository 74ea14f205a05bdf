#include "platform/InstanceChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray message = "show\n\n";

// A caller that connects and then does what the test says (nothing, by default).
int connectRaw(const QString &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(address);
    std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 && errno != EAGAIN) {
        ::close(fd);
        return -2;
    }
    return fd;
}

// What the caller reads now: -1 nothing yet, 0 the end, else the bytes' count.
ssize_t readNow(int fd, QByteArray *got = nullptr)
{
    char buf[64];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0 && got)
        got->append(buf, n);
    return n;
}

// The second start's send, on a thread of its own while this one serves.
bool sendServed(const QString &folder, const QByteArray &bytes)
{
    auto sent = std::async(std::launch::async,
                           [&] { return InstanceChannel::send(folder, bytes, 3000); });
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return sent.get();
}

} // namespace

class TestInstanceChannel : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QVERIFY(m_folder.isValid());
    }

    void delivered()
    {
        InstanceChannel channel;
        QVERIFY(channel.listen(m_folder.path()));
        QSignalSpy got(&channel, &InstanceChannel::messageReceived);
        QVERIFY(sendServed(m_folder.path(), message));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().first().toByteArray(), message);
        QTRY_COMPARE(channel.callers(), 0);
    }

    // An ending copy lets the caller go unanswered, so that it waits for the lock instead.
    void refusedWhileEnding()
    {
        InstanceChannel channel;
        channel.setAccepting([] { return false; });
        QVERIFY(channel.listen(m_folder.path()));
        QSignalSpy got(&channel, &InstanceChannel::messageReceived);
        QVERIFY(!sendServed(m_folder.path(), message));
        QCOMPARE(got.size(), 0);
    }

    // Idle callers, and one that says more than a message may hold, are let go.
    void callersLetGo_data()
    {
        QTest::addColumn<qsizetype>("sends");
        QTest::newRow("says nothing") << qsizetype(0);
        QTest::newRow("says too much") << InstanceChannel::maxMessage + 1;
    }
    void callersLetGo()
    {
        QFETCH(qsizetype, sends);
        InstanceChannel channel;
        channel.setCallerTimeout(sends ? 60000 : 200);
        QVERIFY(channel.listen(m_folder.path()));
        QSignalSpy got(&channel, &InstanceChannel::messageReceived);
        const int fd = connectRaw(InstanceChannel::addresses(m_folder.path()).first());
        QVERIFY(fd >= 0);
        QByteArray bytes(sends, 'x');
        qsizetype written = 0;
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (written < bytes.size()) {
                    const ssize_t n = ::write(fd, bytes.constData() + written,
                                              size_t(bytes.size() - written));
                    written += n > 0 ? n : 0;
                }
                return readNow(fd, &answer) == 0;
            }(),
            3000);
        ::close(fd);
        QCOMPARE(answer, QByteArray());
        QCOMPARE(got.size(), 0);
        QCOMPARE(channel.callers(), 0);
    }

    // At the descriptor limit an accept fails; the channel listens on and serves the next
    // start once descriptors are free again.
    void listensAtDescriptorLimit()
    {
        InstanceChannel channel;
        QVERIFY(channel.listen(m_folder.path()));
        const QString address = InstanceChannel::addresses(m_folder.path()).first();
        rlimit was{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &was) == 0);
        const int open = int(QDir(QStringLiteral("/proc/self/fd")).count());
        rlimit low = was;
        low.rlim_cur = rlim_t(open + 40);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &low) == 0);
        QList<int> idle;
        bool limitReached = false;
        for (int i = 0; i < 1000 && !limitReached; ++i) {
            const int fd = connectRaw(address);
            if (fd == -1 && errno == EMFILE)
                limitReached = true;
            else if (fd >= 0)
                idle << fd;
            else
                break; // refused: nobody listens any more
            QCoreApplication::processEvents(); // the channel accepts what it can
        }
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
        for (int fd : std::as_const(idle))
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &was);
        QSignalSpy got(&channel, &InstanceChannel::messageReceived);
        QVERIFY(sendServed(m_folder.path(), message));
        QCOMPARE(got.size(), 1);
        QVERIFY(limitReached);
        QVERIFY(channel.callers() <= InstanceChannel::maxCallers);
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
