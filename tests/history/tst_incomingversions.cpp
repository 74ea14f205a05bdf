#include "history/PageHistory.h"
#include "pages/PageFolder.h"
#include "pages/PageStore.h"
#include "platform/FakeDesktop.h"
#include "pages/PageNames.h"
#include "platform/Trash.h"
#include "text/RtfWriter.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <cstdio>

// What the page store does when another machine's version replaces the page it saved last,
// decided against the page history.
class TestIncomingVersions : public QObject
{
    Q_OBJECT
private slots:
    void incoming_data();
    void incoming();
    void sameParagraphKeepsBoth();
    void otherPages_data();
    void otherPages();
    void burstOfThree_data();
    void burstOfThree();
    void deleteGoesToTrashAndComesBack_data();
    void deleteGoesToTrashAndComesBack();
};

namespace {

const QString page = QStringLiteral("Дела.rtf");

QByteArray rtf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return RtfWriter::write(doc);
}

// As the sync client delivers: a hidden temporary file renamed over the page.
void deliver(const QString &path, const QByteArray &bytes)
{
    const QString temp = QFileInfo(path).dir().filePath(QStringLiteral(".syncthing.tmp"));
    QFile f(temp);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QVERIFY(std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0);
}

struct Run
{
    PageFolder folder;
    QTemporaryDir historyDir;
    FakeClock clock;
    QTextDocument doc;
    PageHistory history{historyDir.path(), &clock};
    PageStore store{folder.dir.path(), &doc};
    QList<PageStore::Notice> notices;

    // The page read, then saved here with the user's text.
    Run(const QString &before, const QString &mine)
    {
        store.setClock(&clock);
        store.setHistory(&history);
        store.setNoticeHandler([this](const PageStore::Notice &n) { notices << n; });
        folder.write(page, before);
        store.setCurrentPagePath(folder.path(page));
        store.loadCurrentPage();
        tick();
        doc.setPlainText(mine);
        doc.setModified(true);
        store.saveCurrentPage();
        tick();
        QTest::qWait(15); // the file system's clock moves on
    }
    void tick() { clock.current = clock.current.addSecs(1); }
    QStringList otherTexts() const
    {
        QStringList out;
        for (const QString &f : folder.files())
            if (f != page && f.endsWith(QStringLiteral(".rtf")))
                out << folder.read(f);
        out.sort();
        return out;
    }
};

} // namespace

void TestIncomingVersions::incoming_data()
{
    QTest::addColumn<QString>("mine");     // saved here over "общее"
    QTest::addColumn<QByteArray>("theirs"); // what replaces it; "<deleted>" deletes it
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("pageText"); // afterwards, in the file and in the window
    QTest::addColumn<int>("told");         // notices

    using O = PageStore::Outside;
    const QString mine = QStringLiteral("общее\nмоё");
    QTest::newRow("theirs from the older base")
        << mine << rtf("их\nобщее") << int(O::Merged) << "их\nобщее\nмоё" << 1;
    QTest::newRow("theirs from ours") << mine << rtf("общее\nмоё\nих") << int(O::Reloaded)
                                      << "общее\nмоё\nих" << 0;
    QTest::newRow("identical text, other bytes")
        << mine << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Other;}}\\f0 \\u1086?\\u1073?\\u1097?"
                              "\\u1077?\\u1077?\\par \\u1084?\\u1086?\\u1105?}")
        << int(O::Reloaded) << mine << 0;
    QTest::newRow("the older version itself") << mine << rtf("общее") << int(O::KeptOurs) << mine
                                              << 0;
    QTest::newRow("empty incoming file") << mine << QByteArray() << int(O::KeptOurs) << mine << 0;
    QTest::newRow("deleted") << mine << QByteArray("<deleted>") << int(O::Deleted) << mine << 0;
}

void TestIncomingVersions::incoming()
{
    QFETCH(QString, mine);
    QFETCH(QByteArray, theirs);
    QFETCH(int, outcome);
    QFETCH(QString, pageText);
    QFETCH(int, told);
    Run run(QStringLiteral("общее"), mine);
    const QString path = run.folder.path(page);
    if (theirs == "<deleted>")
        QVERIFY(QFile::remove(path));
    else
        deliver(path, theirs);
    QCOMPARE(int(run.store.checkOutside()), outcome);
    QCOMPARE(run.doc.toPlainText(), pageText);
    QCOMPARE(run.folder.read(page),
             theirs == "<deleted>" ? QStringLiteral("<missing>") : pageText);
    QCOMPARE(run.otherTexts(), QStringList());
    QCOMPARE(run.notices.size(), told);
    // Looked at again nothing more happens: no version bounces back.
    QCOMPARE(int(run.store.checkOutside()),
             int(outcome == int(PageStore::Outside::Deleted) ? outcome
                                                             : int(PageStore::Outside::None)));
    QCOMPARE(run.notices.size(), told);
}

// Both changed the one paragraph: one version is the page, the other its copy, by a rule
// both machines apply alike; the user is told once.
void TestIncomingVersions::sameParagraphKeepsBoth()
{
    Run run(QStringLiteral("общее"), QStringLiteral("общее моё"));
    deliver(run.folder.path(page), rtf(QStringLiteral("общее их")));
    const PageStore::Outside outcome = run.store.checkOutside();
    QVERIFY(outcome == PageStore::Outside::BothKept || outcome == PageStore::Outside::GaveWay);
    QCOMPARE(run.doc.toPlainText(), run.folder.read(page));
    QStringList all = run.otherTexts() << run.folder.read(page);
    all.sort();
    QCOMPARE(all, QStringList({"общее их", "общее моё"}));
    QCOMPARE(run.notices.size(), 1);
    QCOMPARE(int(run.store.checkOutside()), int(PageStore::Outside::None));
    QCOMPARE(run.otherTexts().size(), 1);
}

void TestIncomingVersions::otherPages_data()
{
    QTest::addColumn<QString>("mine"); // saved here over "общее"
    QTest::addColumn<QString>("arrives"); // the file the sync client writes
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("pageText"); // Дела afterwards
    QTest::addColumn<QStringList>("others"); // texts of the other files but the main page

    const QString mine = QStringLiteral("общее\nмоё");
    QTest::newRow("not open, from the older base")
        << mine << page << "их\nобщее" << "их\nобщее\nмоё" << QStringList();
    QTest::newRow("not open, a later version") << mine << page << "общее\nмоё\nих"
                                               << "общее\nмоё\nих" << QStringList();
    QTest::newRow("Syncthing's conflict file, merged")
        << mine << "Дела.sync-conflict-20261214-135301-ABCDEFG.rtf" << "их\nобщее"
        << "их\nобщее\nмоё" << QStringList();
    QTest::newRow("Syncthing's conflict file, the same paragraph")
        << "общее моё" << "Дела.sync-conflict-20261214-135301-ABCDEFG.rtf" << "общее их"
        << "общее моё" << QStringList{"общее их"};
}

// Pages that are not open: the version saved here is settled when the folder changes, and
// the sync client's conflict files of any page are taken up.
void TestIncomingVersions::otherPages()
{
    QFETCH(QString, mine);
    QFETCH(QString, arrives);
    QFETCH(QString, theirs);
    QFETCH(QString, pageText);
    QFETCH(QStringList, others);
    Run run(QStringLiteral("общее"), mine);
    run.folder.write(PageNames::mainPageFile, QStringLiteral("главная"));
    run.store.fillPageMenu();
    QCOMPARE(run.store.switchPage(1), PageStore::Result::Ok); // the main page
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("главная"));
    deliver(run.folder.path(arrives), rtf(theirs));
    run.store.settleOtherPages();
    QCOMPARE(run.folder.read(page), pageText);
    QStringList rest;
    for (const QString &f : run.folder.files())
        if (f != page && f != PageNames::mainPageFile && f.endsWith(QStringLiteral(".rtf")))
            rest << run.folder.read(f);
    QCOMPARE(rest, others);
    QVERIFY(!run.folder.files().join(' ').contains(QStringLiteral("sync-conflict")));
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("главная"));
    // Settled once: another look changes nothing.
    const QStringList files = run.folder.files();
    run.store.settleOtherPages();
    QCOMPARE(run.folder.files(), files);
    QCOMPARE(run.folder.read(page), pageText);
}

void TestIncomingVersions::burstOfThree_data()
{
    QTest::addColumn<bool>("eachSeen"); // the watch settles after each, or after the last
    QTest::newRow("each seen") << true;
    QTest::newRow("only the last seen") << false;
}

// Three saves of the other machine in a row, each on the one before, ours the first base.
void TestIncomingVersions::burstOfThree()
{
    QFETCH(bool, eachSeen);
    Run run(QStringLiteral("общее"), QStringLiteral("общее\nмоё"));
    QString text = QStringLiteral("общее\nмоё");
    for (int i = 1; i <= 3; ++i) {
        text += QStringLiteral("\nих %1").arg(i);
        deliver(run.folder.path(page), rtf(text));
        run.tick();
        if (eachSeen || i == 3)
            QCOMPARE(int(run.store.checkOutside()), int(PageStore::Outside::Reloaded));
    }
    QCOMPARE(run.doc.toPlainText(), text);
    QCOMPARE(run.folder.read(page), text);
    QCOMPARE(run.otherTexts(), QStringList());
    QVERIFY(run.notices.isEmpty());
}

void TestIncomingVersions::deleteGoesToTrashAndComesBack_data()
{
    QTest::addColumn<bool>("trashWorks"); // false: a volume without trash
    QTest::newRow("into the trash") << true;
    QTest::newRow("no trash: from the history") << false;
}

void TestIncomingVersions::deleteGoesToTrashAndComesBack()
{
    QFETCH(bool, trashWorks);
    Run run(QStringLiteral("общее"), QStringLiteral("общее\nмоё"));
    run.folder.write(PageNames::mainPageFile, QStringLiteral("главная"));
    QTemporaryDir trashDir;
    FakeTrash trash(trashDir.path());
    trash.works = trashWorks;
    run.store.setTrash(&trash);
    run.store.fillPageMenu();
    QCOMPARE(run.store.deletePage(), PageStore::Result::Ok);
    QVERIFY(!QFile::exists(run.folder.path(page)));
    QCOMPARE(QDir(trashDir.path()).entryList(QDir::Files).size(), trashWorks ? 1 : 0);
    QCOMPARE(run.history.versions(page).first().origin, PageHistory::Origin::BeforeDelete);
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("главная"));

    QVERIFY(run.store.undoDelete());
    QCOMPARE(run.folder.read(page), QStringLiteral("общее\nмоё"));
    bool listed = false;
    for (const PageEntry &e : run.store.pageList())
        listed |= e.fileName == page && !e.hidden;
    QVERIFY(listed);
    // Once only: the page is back.
    QVERIFY(!run.store.undoDelete());
}

QTEST_GUILESS_MAIN(TestIncomingVersions)
#include "tst_incomingversions.moc"
