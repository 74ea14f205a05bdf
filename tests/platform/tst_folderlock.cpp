#include "platform/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Root may open anything; the copies of a read-only folder run as "nobody".
bool becomeNobody()
{
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

// Another copy of the program: a process that takes the lock and keeps it until killed.
struct Holder
{
    pid_t pid = -1;
    bool locked = false;

    bool start(const QString &folder, bool asNobody, const QByteArray &runtimeDir)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            if (!runtimeDir.isNull())
                qputenv("XDG_RUNTIME_DIR", runtimeDir);
            char ok = '0';
            FolderLock lock;
            if ((!asNobody || becomeNobody()) && lock.acquire(folder))
                ok = '1';
            (void)!::write(fds[1], &ok, 1);
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        char ok = '0';
        const bool read = ::read(fds[0], &ok, 1) == 1;
        ::close(fds[0]);
        locked = read && ok == '1';
        return true;
    }
    void kill()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~Holder() { kill(); }
};

// A second copy's attempt, in a process of its own when it must run as another user.
bool secondStarts(const QString &folder, bool asNobody, const QByteArray &runtimeDir)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!runtimeDir.isNull())
            qputenv("XDG_RUNTIME_DIR", runtimeDir);
        if (asNobody && !becomeNobody())
            ::_exit(3);
        FolderLock lock;
        ::_exit(lock.acquire(folder) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestFolderLock : public QObject
{
    Q_OBJECT
private slots:
    void secondCopy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("starts");
        QTest::newRow("held by a live copy") << "live" << false;
        QTest::newRow("holder killed") << "killed" << true;
        QTest::newRow("lock file written on another host") << "foreign" << true;
        QTest::newRow("read-only lock file left behind") << "foreign read-only" << true;
        QTest::newRow("held, another runtime folder") << "other runtime" << false;
        QTest::newRow("held, read-only folder") << "read-only folder" << false;
        QTest::newRow("free, read-only folder") << "read-only folder, killed" << true;
        QTest::newRow("held on another folder") << "other folder" << true;
    }
    void secondCopy()
    {
        QFETCH(QString, situation);
        QFETCH(bool, starts);
        QTemporaryDir dir, other, runA, runB;
        const QString folder = dir.path();
        const bool readOnly = situation.startsWith("read-only folder");
        if (situation.startsWith("foreign")) {
            // What a copy on another machine left: its pid means nothing here.
            QFile f(FolderLock::lockFilePath(folder));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("4242\nplumka\nother-host\n");
            f.close();
            if (situation.endsWith("read-only"))
                QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        if (readOnly) {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
            // Each session of "nobody" has a runtime folder of its own.
            for (const QTemporaryDir *run : {&runA, &runB}) {
                if (::geteuid() == 0)
                    QCOMPARE(::chown(QFile::encodeName(run->path()).constData(), 65534, 65534), 0);
            }
        }

        Holder holder;
        if (!situation.startsWith("foreign")) {
            const QString held = situation == "other folder" ? other.path() : folder;
            QVERIFY(holder.start(held, readOnly, QFile::encodeName(runA.path())));
            QVERIFY(holder.locked);
        }
        if (situation.endsWith("killed"))
            holder.kill();
        const QByteArray runtime =
            QFile::encodeName(situation == "other runtime" || readOnly ? runB.path() : runA.path());
        const bool started = secondStarts(folder, readOnly, runtime);
        holder.kill();
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(started, starts);
        // The read-only folder gets no lock file, and nothing falls back to the runtime
        // folder, where another session's copy would not see it.
        if (readOnly)
            QVERIFY(!QFile::exists(FolderLock::lockFilePath(folder)));
        QVERIFY(QDir(runA.path()).isEmpty());
    }

    // The running program takes the lock once more at start-up: that is not a second copy.
    void holderMayAskAgain()
    {
        QTemporaryDir dir;
        FolderLock lock;
        QVERIFY(lock.acquire(dir.path()));
        QVERIFY(lock.acquire(dir.path()));
        QVERIFY(lock.folderLocked());
        FolderLock second;
        QVERIFY(!second.acquire(dir.path()));
        lock.release();
        QVERIFY(second.acquire(dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
