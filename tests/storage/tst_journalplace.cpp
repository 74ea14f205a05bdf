/*
 * Checks two decisions made from paths: the folder that holds a program folder's journals, and
 * whether a journal's text may go to a given page. Each is a table of rows fed to a single
 * comparison. The expected folder has the form state home, plumka, host, then the folder's last
 * name joined to a short hash of its full path, so folders with equal last names stay apart.
 */
#include "storage/JournalPlace.h"
#include "storage/JournalRecovery.h"

#include <QCryptographicHash>
#include <QTest>

// Where journals are kept, and which page a journal's text may go to.
class TestJournalPlace : public QObject
{
    Q_OBJECT
private slots:
    void folderFor_data();
    void folderFor();
    void appliesTo_data();
    void appliesTo();
};

namespace {

// Repeats the hash part of the expected name: the first 16 hex digits, or 8 bytes, of the SHA-256
// of the path in UTF-8. Callers must pass the path already tidied, since another spelling of the
// same folder gives another key.
QString key(const QString &folder)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

void TestJournalPlace::folderFor_data()
{
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("expected");

    const QString notes = QStringLiteral("/home/u/Sync/Заметки");
    const QString k = key(notes);
    QTest::newRow("state home set") << "/home/u/.st" << "pc1-ab12" << notes
                                    << "/home/u/.st/plumka/pc1-ab12/Заметки-" + k;
    QTest::newRow("state home unset") << "" << "pc1-ab12" << notes
                                      << "/home/u/.local/state/plumka/pc1-ab12/Заметки-" + k;
    // A relative path would move with the working directory, so journals could be missed at the
    // next start; the default under the home folder is expected instead.
    QTest::newRow("relative state home is ignored")
        << "st" << "pc1-ab12" << notes << "/home/u/.local/state/plumka/pc1-ab12/Заметки-" + k;
    // The expected key comes from the path without the slash, so the path has to be tidied before
    // it is hashed.
    QTest::newRow("trailing slash is the same folder")
        << "/s" << "pc1-ab12" << notes + "/" << "/s/plumka/pc1-ab12/Заметки-" + k;
    QTest::newRow("another host, another folder") << "/s" << "pc2-cd34" << notes
                                                  << "/s/plumka/pc2-cd34/Заметки-" + k;
    // The two adjacent literals join into /m/a b/../c d, which tidies to /m/c d. The last name
    // becomes c_d, but the key is still taken from the path with its space. The slashes in the
    // host become underscores, so it cannot add levels or climb.
    QTest::newRow("odd names stay one component")
        << "/s" << "../h/x" << "/m/a b/.."
                                "/c d" << "/s/plumka/_h_x/c_d-" + key("/m/c d");
    // An empty host gets the fixed word host, so the path keeps its number of levels.
    QTest::newRow("no host name") << "/s" << "" << "/m/n" << "/s/plumka/host/n-" + key("/m/n");
}

void TestJournalPlace::folderFor()
{
    QFETCH(QString, stateHome);
    QFETCH(QString, host);
    QFETCH(QString, programFolder);
    QFETCH(QString, expected);
    QCOMPARE(JournalPlace::folderFor({stateHome, QStringLiteral("/home/u"), host, programFolder}),
             expected);
}

void TestJournalPlace::appliesTo_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("applies");

    const QString folder = QStringLiteral("/n");
    QTest::newRow("page of the folder") << "/n/Дела.rtf" << "/n/Главная страница.rtf" << true;
    // An empty current page stands for none opened; belonging to the folder is enough.
    QTest::newRow("page of the folder, not yet saved") << "/n/Новая.rtf" << "" << true;
    QTest::newRow("the opened page elsewhere") << "/o/p.rtf" << "/o/p.rtf" << true;
    QTest::newRow("another file elsewhere") << "/o/victim.rtf" << "/o/p.rtf" << false;
    QTest::newRow("sub folder") << "/n/Skins/x.rtf" << "" << false;
    // This path begins with /n/ yet leads to /etc/x.rtf, so comparing beginnings would wrongly let
    // it in.
    QTest::newRow("climbs out") << "/n/../etc/x.rtf" << "" << false;
    QTest::newRow("settings file") << "/n/plumka.ini" << "" << false;
    // The .rtf ending is not enough either: a leading dot, or the lock file mark in the next row,
    // rules a file out.
    QTest::newRow("hidden file") << "/n/.syncthing.Дела.rtf" << "" << false;
    QTest::newRow("office lock file") << "/n/~$Дела.rtf" << "" << false;
    QTest::newRow("backup") << "/n/Дела.bak" << "" << false;
}

void TestJournalPlace::appliesTo()
{
    QFETCH(QString, page);
    QFETCH(QString, current);
    QFETCH(bool, applies);
    QCOMPARE(JournalRecovery::appliesTo(page, QStringLiteral("/n"), current), applies);
}

QTEST_GUILESS_MAIN(TestJournalPlace)
#include "tst_journalplace.moc"
