#include "platform/FileAccess.h"
#include "platform/QtTranslations.h"
#include "platform/SafeSave.h"
#include "platform/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Runs `body` in a child process as a user who may not write the folder (root may write
// anywhere, so root becomes "nobody" there); its result is the child's.
bool asUserWithoutFolderRights(const std::function<bool()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // The autostart entry: the command starts the program on its folder, and TryExec names
    // the program file, so that a desktop skips the entry once the program is removed.
    void autostartEntryLines_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("tryExec");
        QTest::addColumn<QString>("exec");
        QTest::newRow("installed") << "/usr/bin/plumka" << "" << "/usr/bin/plumka"
                                   << "/usr/bin/plumka";
        QTest::newRow("own folder") << "/usr/bin/plumka" << "/home/u/my notes" << "/usr/bin/plumka"
                                    << "env \"PLUMKA_HOME=/home/u/my notes\" /usr/bin/plumka";
        QTest::newRow("built in a folder with a blank")
            << "/home/u/my build/plumka" << "" << "/home/u/my build/plumka"
            << "\"/home/u/my build/plumka\"";
        QTest::newRow("a backslash in the path") << "/opt/a\\b/plumka" << "" << "/opt/a\\\\b/plumka"
                                                 << "\"/opt/a\\\\\\\\b/plumka\"";
    }
    void autostartEntryLines()
    {
        QFETCH(QString, executable);
        QFETCH(QString, home);
        QFETCH(QString, tryExec);
        QFETCH(QString, exec);
        const QStringList lines =
            QString::fromUtf8(XdgAutostart::entryText(executable, home)).split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        QVERIFY(lines.contains(QStringLiteral("TryExec=") + tryExec));
        QVERIFY(lines.contains(QStringLiteral("Exec=") + exec));
        QVERIFY(lines.indexOf(QStringLiteral("TryExec=") + tryExec) < lines.indexOf(QStringLiteral("Exec=") + exec));
    }

    // Qt's own dialog texts come in Russian where Qt's translations are installed, and
    // a language switched to later takes their place instead of adding to them.
    void qtTextsInRussian()
    {
        QTemporaryDir none;
        QtTranslations translations({none.path()});
        QVERIFY(translations.install(QStringLiteral("ru")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QVERIFY(!translations.install(QStringLiteral("xx")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void saveReplacesWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.txt");
        QVERIFY(SafeSave::write(path, "one"));
        QVERIFY(SafeSave::write(path, "two"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("two"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left
    }

    void readOnlyFileStaysReadOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ro.txt");
        QVERIFY(SafeSave::write(path, "keep"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        QString error;
        QVERIFY(!SafeSave::write(path, "lost", &error));
        QVERIFY(!error.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        QCOMPARE(QFileInfo(path).permissions() & QFile::WriteOwner, QFile::Permissions());
    }

    // Pipes, devices and dangling links are never opened for reading or writing: a pipe
    // would block for ever, /dev/zero never ends, a dangling link would create its target.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("kind");
        QTest::newRow("pipe") << "fifo" << int(FileAccess::Kind::Special);
        QTest::newRow("link to /dev/zero") << "zero" << int(FileAccess::Kind::Special);
        QTest::newRow("dangling link") << "dangling" << int(FileAccess::Kind::DanglingLink);
        QTest::newRow("folder") << "dir" << int(FileAccess::Kind::Directory);
    }

    void onlyRegularFiles()
    {
        QFETCH(QString, what);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.rtf");
        const QString outside = dir.filePath("elsewhere/target.rtf");
        QDir(dir.path()).mkdir("elsewhere");
        if (what == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (what == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (what == "dangling")
            QVERIFY(QFile::link(outside, path));
        else
            QVERIFY(QDir(dir.path()).mkdir("page.rtf"));
        QCOMPARE(int(FileAccess::kind(path)), kind);
        QString error;
        QVERIFY(!FileAccess::read(path, 1 << 20, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!FileAccess::touch(path));
        QVERIFY(!SafeSave::write(path, "text", &error));
        QCOMPARE(int(FileAccess::kind(path)), kind); // still what it was
        QVERIFY(!QFile::exists(outside));
    }

    void readIsBounded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big");
        QVERIFY(SafeSave::write(path, QByteArray(1000, 'x')));
        QCOMPARE(FileAccess::read(path, 1000).value_or(QByteArray()).size(), 1000);
        QVERIFY(!FileAccess::read(path, 999));
    }

    // A page kept elsewhere through a link (a synced folder): the save writes the target
    // and the link stays a link.
    void linkedFileIsWrittenThrough()
    {
        QTemporaryDir dir, elsewhere;
        const QString target = elsewhere.filePath("synced.rtf");
        const QString link = dir.filePath("page.rtf");
        QVERIFY(SafeSave::write(target, "old"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(SafeSave::write(link, "new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 QStringList{"page.rtf"});
    }

    // The saved file keeps the owner, group and mode of the one it replaced; a new file in a
    // folder only its owner may enter is the owner's alone.
    void replacedFileKeepsOwnerAndMode_data()
    {
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("fileMode");  // 0: no file before the save
        QTest::addColumn<uint>("expected");
        QTest::newRow("private page") << 0755u << 0600u << 0600u;
        QTest::newRow("group page") << 0755u << 0660u << 0660u;
        QTest::newRow("new file in a private folder") << 0700u << 0u << 0600u;
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QTest::newRow("new file in an open folder") << 0755u << 0u << uint(0666 & ~mask);
    }
    void replacedFileKeepsOwnerAndMode()
    {
        QFETCH(uint, folderMode);
        QFETCH(uint, fileMode);
        QFETCH(uint, expected);
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), folderMode) == 0);
        const QString path = dir.filePath("page.rtf");
        const QByteArray name = QFile::encodeName(path);
        const bool root = ::geteuid() == 0;
        if (fileMode) {
            QVERIFY(SafeSave::write(path, "old"));
            QVERIFY(::chmod(name.constData(), fileMode) == 0);
            if (root) // the user's page, saved by root (sudo, a service)
                QVERIFY(::chown(name.constData(), 12345, 12346) == 0);
        }
        QVERIFY(SafeSave::write(path, "new"));
        QCOMPARE(readAll(path), QByteArray("new"));
        struct stat st;
        QVERIFY(::stat(name.constData(), &st) == 0);
        QCOMPARE(uint(st.st_mode & 07777), expected);
        if (fileMode && root) {
            QCOMPARE(uint(st.st_uid), 12345u);
            QCOMPARE(uint(st.st_gid), 12346u);
        }
    }

    // A shared folder the user may not add files to, holding a file the user may write: the
    // save goes into the file itself, since no temporary file can be made beside it.
    void folderWithoutRightsSavesInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plumka.ini");
        QVERIFY(SafeSave::write(path, QByteArray(5000, 'o')));
        QFile::setPermissions(path, QFile::Permissions(0x6666));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        const bool saved = asUserWithoutFolderRights(
            [&] { return SafeSave::write(path, "short") && readAll(path) == "short"; });
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QVERIFY(saved);
        QCOMPARE(readAll(path), QByteArray("short"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plumka.ini"});
        // A read-only file there stays as it is.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        const bool refused =
            asUserWithoutFolderRights([&] { return !SafeSave::write(path, "lost"); });
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QVERIFY(refused);
        QCOMPARE(readAll(path), QByteArray("short"));
    }

    void missingFolderFails()
    {
        QTemporaryDir dir;
        QVERIFY(!SafeSave::write(dir.filePath("no/such/f.txt"), "x"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
