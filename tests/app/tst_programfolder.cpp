/*
 * Checks how the program folder is chosen and then filled. resolve() works on plain inputs, so the
 * real environment plays no part; prepare() works on disk, here inside temporary folders. An
 * explicit home comes first, then the executable's own folder if it holds skins or settings, then
 * the user's data folder.
 */
#include "app/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

class TestProgramFolder : public QObject
{
    Q_OBJECT
private slots:
    void resolve_data()
    {
        QTest::addColumn<QString>("home");     // $PLUMKA_HOME
        QTest::addColumn<QString>("exeHolds"); // what the executable's folder holds
        QTest::addColumn<QString>("xdg");      // $XDG_DATA_HOME
        QTest::addColumn<QString>("expected"); // relative to the test's folder

        // The executable's folder holds Skins in this row too, so the row proves the order and not
        // just that the home is used.
        QTest::newRow("PLUMKA_HOME wins") << "mine"
                                          << "Skins"
                                          << ""
                                          << "mine";
        QTest::newRow("portable by Skins") << ""
                                           << "Skins"
                                           << ""
                                           << "exe";
        QTest::newRow("portable by settings") << ""
                                              << "plumka.ini"
                                              << ""
                                              << "exe";
        QTest::newRow("installed, XDG set") << ""
                                            << ""
                                            << "data"
                                            << "data/plumka";
        QTest::newRow("installed, XDG unset") << ""
                                              << ""
                                              << ""
                                              << "user/.local/share/plumka";
        // A relative XDG_DATA_HOME is invalid and ignored.
        QTest::newRow("installed, XDG relative") << ""
                                                 << ""
                                                 << "./data"
                                                 << "user/.local/share/plumka";
    }
    void resolve()
    {
        QFETCH(QString, home);
        QFETCH(QString, exeHolds);
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QDir d(dir.path());
        d.mkpath("exe");
        // Skins has to be a folder, the settings an ordinary file. An empty name leaves exe empty,
        // which is the installed case.
        if (exeHolds == "Skins")
            d.mkpath("exe/Skins");
        else if (!exeHolds.isEmpty())
            QFile(d.filePath("exe/" + exeHolds)).open(QIODevice::WriteOnly);
        // Empty values stay empty instead of turning into the test folder's own path, and ./data
        // goes in as it stands, since making it absolute would hide the case under test. mine,
        // data and user are never created: resolve() only has to name them.
        const ProgramFolder::Inputs in{
            home.isEmpty() ? QString() : d.filePath(home), d.filePath("exe"),
            xdg.isEmpty() || xdg.startsWith("./") ? xdg : d.filePath(xdg), d.filePath("user")};
        QCOMPARE(ProgramFolder::resolve(in), d.filePath(expected));
    }

    void newDataFolderGetsInstalledSkins()
    {
        QTemporaryDir dir;
        QDir d(dir.path());
        d.mkpath("prefix/bin");
        // The installed skins are found from the bin folder: prefix/bin leads to
        // prefix/share/plumka/Skins.
        d.mkpath("prefix/share/plumka/Skins/Default");
        QFile f(d.filePath("prefix/share/plumka/Skins/Default/skin.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TextDX=1\r\n");
        f.close();
        const QString folder = d.filePath("data/plumka");
        QVERIFY(ProgramFolder::prepare(folder, d.filePath("prefix/bin")));
        QVERIFY(QFile::exists(folder + "/Skins/Default/skin.ini"));
        // An existing Skins folder is the user's: never overwritten.
        QFile::remove(folder + "/Skins/Default/skin.ini");
        QVERIFY(ProgramFolder::prepare(folder, d.filePath("prefix/bin")));
        QVERIFY(!QFile::exists(folder + "/Skins/Default/skin.ini"));
    }

    // What stands in the folder's way is named by the system's own reason.
    void folderThatCannotBeMadeGivesReason()
    {
        QTemporaryDir dir;
        // A plain file stands where the parent folder should be, so data/plumka cannot be made and
        // the system answers ENOTDIR.
        QFile blocker(dir.filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString reason;
        QVERIFY(!ProgramFolder::prepare(dir.filePath("data/plumka"), dir.path(), &reason));
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOTDIR)));
    }
};

// No window is used, so a QCoreApplication is enough. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
