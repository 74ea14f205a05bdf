#include "platform/LockFileInstance.h"
#include "platform/QtRussian.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // Qt's own dialog texts come in Russian where Qt's translations are installed.
    void qtTextsInRussian()
    {
        QVERIFY(QtRussian::install(QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }

    void oneInstancePerFolder()
    {
        QTemporaryDir a, b;
        LockFileInstance first, second, other;
        QVERIFY(first.acquire(a.path()));
        QVERIFY(!second.acquire(a.path()));
        QVERIFY(other.acquire(b.path()));
    }

    void lockIsFreedWithItsOwner()
    {
        QTemporaryDir a;
        {
            LockFileInstance first;
            QVERIFY(first.acquire(a.path()));
        }
        LockFileInstance again;
        QVERIFY(again.acquire(a.path()));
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

    void missingFolderFails()
    {
        QTemporaryDir dir;
        QVERIFY(!SafeSave::write(dir.filePath("no/such/f.txt"), "x"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
