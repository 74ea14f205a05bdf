/*
 * Plays package updates against a user's skins folder and checks which skins SkinRefresh::run()
 * copies, replaces or leaves alone. A row sets up the user's Default as an earlier start would
 * have left it, puts version v2 into the installed folder, runs the refresh and compares the
 * outcome and the files. What counts is whether the user's copy still equals what a refresh put
 * there, so the order of the set-up matters: an earlier run() is what stamps a copy.
 */
#include "app/SkinRefresh.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SkinRefresh::Outcome)

namespace {

// A skin of a package version: v1 has "old.bmp", which v2 no longer ships.
void writeSkin(const QString &folder, const QByteArray &version)
{
    QDir().mkpath(folder);
    // The versions differ in file names as well as in bytes, so a replacement that only copied
    // over the old folder would be caught by the old.bmp it leaves behind.
    const QMap<QString, QByteArray> files{
        {QStringLiteral("skin.ini"), "TextDX=" + version + "\r\n"},
        {QStringLiteral("main.bmp"), "BM" + version},
        {version == "v1" ? QStringLiteral("old.bmp") : QStringLiteral("new.bmp"), version}};
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
}

// Gives a text of its own for a file that cannot be opened, so that a missing file is not mistaken
// for an empty one.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// Installed skins reach the user's Skins folder on each start, without touching the
// user's own work.
class TestSkinRefresh : public QObject
{
    Q_OBJECT
private slots:
    void refresh_data()
    {
        QTest::addColumn<QString>("before"); // the user's Default before the start
        QTest::addColumn<SkinRefresh::Outcome>("outcome");
        QTest::addColumn<QByteArray>("skinIni"); // the user's skin.ini after it
        QTest::addColumn<bool>("oldFileLeft");

        using O = SkinRefresh::Outcome;
        QTest::newRow("missing: copied") << "none" << O::Copied << QByteArray("TextDX=v2\r\n")
                                         << false;
        QTest::newRow("unchanged copy: replaced")
            << "v1 copied" << O::Replaced << QByteArray("TextDX=v2\r\n") << false;
        QTest::newRow("changed by the user: kept")
            << "v1 copied, edited" << O::Kept << QByteArray("TextDX=mine\r\n") << true;
        QTest::newRow("file removed by the user: kept")
            << "v1 copied, removed" << O::Kept << QByteArray("TextDX=v1\r\n") << true;
        QTest::newRow("already current")
            << "v2 copied" << O::Current << QByteArray("TextDX=v2\r\n") << false;
        // Without a stamp the content decides: a copy equal to the installed skin counts as
        // current, a different one as the user's own.
        QTest::newRow("unstamped, same as installed: taken as ours")
            << "v2 unstamped" << O::Current << QByteArray("TextDX=v2\r\n") << false;
        QTest::newRow("unstamped and different: kept")
            << "v1 unstamped" << O::Kept << QByteArray("TextDX=v1\r\n") << true;
    }

    void refresh()
    {
        QFETCH(QString, before);
        QFETCH(SkinRefresh::Outcome, outcome);
        QFETCH(QByteArray, skinIni);
        QFETCH(bool, oldFileLeft);

        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString installed = d.filePath("share/Skins");
        const QString user = d.filePath("home/Skins");
        const QString userDefault = user + "/Default";
        // The user's own skin, and what the older package put in.
        writeSkin(user + "/Mine", "mine");
        if (before.contains("copied")) {
            // The stamped copy comes from a real first run. The installed folder is removed
            // afterwards because writeSkin() deletes nothing: old.bmp would otherwise stay beside
            // the v2 files and be taken for part of v2.
            writeSkin(installed + "/Default", before.left(2).toLatin1());
            QCOMPARE(SkinRefresh::run(installed, user).value("Default"),
                     SkinRefresh::Outcome::Copied);
            QVERIFY(QDir(installed + "/Default").removeRecursively());
        } else if (before.contains("unstamped")) {
            // Written straight into the user's folder, past run(), so the copy has no stamp.
            writeSkin(userDefault, before.left(2).toLatin1());
        }
        if (before.contains("edited")) {
            QFile f(userDefault + "/skin.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("TextDX=mine\r\n");
        }
        if (before.contains("removed"))
            QVERIFY(QFile::remove(userDefault + "/main.bmp"));

        writeSkin(installed + "/Default", "v2");
        const auto outcomes = SkinRefresh::run(installed, user);
        // Mine has no counterpart in the installed folder, so it must not appear among the
        // outcomes.
        QCOMPARE(outcomes.keys(), QStringList{"Default"});
        QCOMPARE(outcomes.value("Default"), outcome);
        QCOMPARE(read(userDefault + "/skin.ini"), skinIni);
        QCOMPARE(QFile::exists(userDefault + "/old.bmp"), oldFileLeft);
        // new.bmp belongs to v2 but not to v1, so it shows that the whole version arrived and not
        // just the files both share.
        if (outcome != SkinRefresh::Outcome::Kept)
            QCOMPARE(read(userDefault + "/new.bmp"), QByteArray("v2"));
        QCOMPARE(read(user + "/Mine/skin.ini"), QByteArray("TextDX=mine\r\n"));
        // Nothing but the skins themselves is left in the folder.
        QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Default", "Mine"}));
        // A second start finds nothing more to do.
        QCOMPARE(SkinRefresh::run(installed, user).value("Default"),
                 outcome == SkinRefresh::Outcome::Kept ? outcome : SkinRefresh::Outcome::Current);
    }
};

QTEST_GUILESS_MAIN(TestSkinRefresh)
#include "tst_skinrefresh.moc"
