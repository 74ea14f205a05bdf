/*
 * Runs PageStore against real page files in a temporary folder and checks the returned Result, the
 * text document, the page list and the files on disk. Text reaches the document by a load and goes
 * back by a save of the current page, so a case edits the document, calls a store command and then
 * reads the files. Page entries count from 1, and the cases rely on those numbers staying put when
 * a page is added or deleted. The later cases guard against loss: a page that never loaded,
 * content the reader skips, and text typed with no page behind it.
 */
#include "PageFolder.h"
#include "pages/PageNames.h"
#include "pages/PageStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>

using Result = PageStore::Result;

namespace {
// File name by which the store knows the main page: the page that cannot be deleted, that is shown
// after a deletion, and whose name a new page may not take.
const QString mainFile = QStringLiteral("Главная страница.rtf");

// A page as other programs write them, with what this program's page format does not
// keep: a header, a link, a table, a picture, a footnote and a second document.
const QByteArray richPage =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}}{\\info{\\author A}}\r\n"
    "{\\header \\'d8\\'e0\\'ef\\'ea\\'e0\\par}\r\n"
    "\\pard Text {\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}"
    "{\\fldrslt example}}\\par\r\n"
    "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\r\n"
    "{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a}\\par\r\n"
    "{\\footnote note}}\r\n{\\rtf1 second}";

// A file that cannot be opened yields a marker instead of an empty array, so a missing file never
// passes for an empty one and the failed comparison shows what happened.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Returns void because QVERIFY and QCOMPARE leave the function with a bare return when they fail.
// The file is opened without the Text flag, so the \r\n pairs of a page reach the disk as they
// stand and can be compared byte for byte later.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The folder of a typical run: the main page and two more, the main page current and
// shown, the menu filled.
struct Run
{
    // The order of these three members matters: the store's initialiser uses the folder's path and
    // the document's address, so both must be built before it, and they are destroyed after it.
    PageFolder folder;
    QTextDocument doc;
    PageStore store{folder.dir.path(), &doc};

    // Files are written before fillPageMenu(), which lists what it finds in the folder. By name
    // the entries come out as Альфа 1, Бета 2 and Главная страница 3. The text is loaded straight
    // into the document by RtfFile, not by the store's loadCurrentPage().
    explicit Run(const QString &current = mainFile)
    {
        folder.write(mainFile, QStringLiteral("main text"));
        folder.write(QStringLiteral("Альфа.rtf"), QStringLiteral("alpha text"));
        folder.write(QStringLiteral("Бета.rtf"), QStringLiteral("beta text"));
        store.setCurrentPagePath(folder.path(current));
        RtfFile::load(store.currentPagePath(), &doc);
        store.fillPageMenu();
    }
    // Looks a page up by its shown name and returns its number, counted from 1. The result 0 means
    // no such entry, and as switchPage(0) answers NoSuchPage, a wrong name in a test cannot open
    // some other page by accident. Hidden entries are found too.
    int entryNamed(const QString &name) const
    {
        for (int k = 1; k <= store.pageCount(); ++k)
            if (store.entry(k).name == name)
                return k;
        return 0;
    }
};
} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the table of rows
// for the slot it is named after. Every test builds its own folder and store, so none depends on
// what an earlier one left behind.
class TestPageStore : public QObject
{
    Q_OBJECT
private slots:
    void fillListsPagesInNameOrder();
    void switchSavesTheLeftPage();
    void newPageThenEveryEntryOpensItsOwnPage();
    void refusedNames_data();
    void refusedNames();
    void duplicateNameIsRefused();
    void failedSaveKeepsThePage();
    void switchToVanishedPage();
    void mainPageCannotBeDeleted();
    void deleteRightAfterStart();
    void deleteChosenPageWritesNothing();
    void deleteThatCannotHappenChangesNothing();
    void backupBesideThePage();
    void moreThanAHundredPages();
    void unloadedPageIsNeverOverwritten();
    void unchangedPageStaysByteForByte_data();
    void unchangedPageStaysByteForByte();
    void firstSaveKeepsTheOriginalOnce_data();
    void firstSaveKeepsTheOriginalOnce();
    void textTypedOverUnloadedPageGoesToNewPage();
};

// The names are chosen so that plain code point order would fail: it would give Белка, Главная
// страница, алфавит, жук, ёлка, with capitals first and ё after ж.
void TestPageStore::fillListsPagesInNameOrder()
{
    PageFolder folder;
    for (const char *name : {"жук", "ёлка", "Главная страница", "Белка", "алфавит"})
        folder.write(QString::fromUtf8(name) + QStringLiteral(".rtf"), QString());
    // Two things that must stay out of the list: a file with another suffix, and a folder whose
    // name ends like a page. The second shows that the suffix alone does not make a page.
    folder.write(QStringLiteral("заметка.txt"), QString());
    QDir(folder.dir.path()).mkdir(QStringLiteral("папка.rtf"));
    QTextDocument doc;
    PageStore store(folder.dir.path(), &doc);
    store.fillPageMenu();

    QStringList names;
    for (const PageEntry &e : store.pageList()) {
        names << e.name;
        QCOMPARE(e.fileName, e.name + QStringLiteral(".rtf"));
    }
    // Letter case is ignored and ё stands with е, as in a Russian alphabetical list.
    QCOMPARE(names, (QStringList{"алфавит", "Белка", "Главная страница", "ёлка", "жук"}));
    QCOMPARE(store.pageCount(), 5);
    // No current page was set here, yet the current entry is 3, the place of the main page in the
    // sorted list.
    QCOMPARE(store.currentEntry(), 3);
}

// Leaving a page must write the document to the old path before the new page's text replaces it.
// In the other order the edit would be lost or would land in Бета.rtf.
void TestPageStore::switchSavesTheLeftPage()
{
    Run run;
    run.doc.setPlainText(QStringLiteral("main edited"));
    const int beta = run.entryNamed(QStringLiteral("Бета"));
    QCOMPARE(run.store.switchPage(beta), Result::Ok);
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main edited"));
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("beta text"));
    QCOMPARE(run.store.currentPagePath(), run.folder.path(QStringLiteral("Бета.rtf")));
    QCOMPARE(run.store.currentEntry(), beta);
}

// Checks that numbers and files still match after a page is added during the run, by opening every
// entry and comparing its text.
void TestPageStore::newPageThenEveryEntryOpensItsOwnPage()
{
    Run run;
    QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Альфа"))), Result::Ok);
    run.doc.setPlainText(QStringLiteral("alpha edited"));
    QCOMPARE(run.store.newPage(QStringLiteral("Гамма")), Result::Ok);
    QCOMPARE(run.store.pageCount(), 4);
    // The new page goes to the end as entry 4. By name Гамма would stand before Главная страница,
    // but sorting it in would shift the main page from 3 to 4 and make numbers already handed out
    // point to other pages.
    QCOMPARE(run.store.entry(4).name, QStringLiteral("Гамма"));
    QCOMPARE(run.store.currentEntry(), 4);
    QVERIFY(run.doc.isEmpty());
    QCOMPARE(run.folder.read(QStringLiteral("Альфа.rtf")), QStringLiteral("alpha edited"));
    // The new page's file appears with its first save.
    QVERIFY(!run.folder.files().contains(QStringLiteral("Гамма.rtf")));
    run.doc.setPlainText(QStringLiteral("gamma text"));

    const QStringList expected = {"alpha edited", "beta text", "main text", "gamma text"};
    for (int k = 1; k <= 4; ++k) {
        // The first pass leaves Гамма, so this switch also writes "gamma text" to its file for the
        // first time; the fourth pass can read it back only because of that.
        QCOMPARE(run.store.switchPage(k), Result::Ok);
        QCOMPARE(run.doc.toPlainText(), expected.at(k - 1));
    }
}

void TestPageStore::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Result>("result");
    // Blank and punctuation-only names count as a cancelled command, not as an error, and so does
    // the name of the main page. The rows below them are errors with a result of their own.
    for (const char *name : {"", "-", ".", "\\", "/", "Главная страница"})
        QTest::newRow(name) << QString::fromUtf8(name) << Result::Cancelled;
    QTest::newRow("slash") << "a/b" << Result::InvalidName;
    QTest::newRow("climbs out") << "../Бета" << Result::InvalidName;
    QTest::newRow("dot dot") << ".." << Result::InvalidName;
    // The zero character is joined in as a QChar, because a plain char string would end there and
    // leave the valid name "a".
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                         << Result::InvalidName;
    QTest::newRow("line break") << "две\nстроки" << Result::InvalidName;
    // 130 Cyrillic letters take 260 bytes in UTF-8, more than the 255 bytes that common Linux file
    // systems allow for one file name, though the count of characters alone is well below that.
    QTest::newRow("over-long") << QString(130, QChar(0x0436)) << Result::NameTooLong;
}

// Names that cannot be used are refused at once and change nothing.
void TestPageStore::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(Result, result);
    Run run;
    // An unsaved edit is in place, so a refusal that came only after the document had been cleared
    // for the new page would show below.
    run.doc.setPlainText(QStringLiteral("main edited"));
    const QStringList before = run.folder.files();
    QCOMPARE(run.store.newPage(name), result);
    QCOMPARE(run.store.pageCount(), 3);
    QCOMPARE(run.store.currentPagePath(), run.folder.path(mainFile));
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("main edited"));
    QCOMPARE(run.folder.files(), before);
    // "../Бета" would resolve to this path, one level above the page folder, where files() of the
    // folder itself would not show it.
    QVERIFY(!QFile::exists(run.folder.dir.path() + QStringLiteral("/../Бета.rtf")));
}

// A new page must never take over the file of another page, listed, just created and
// not yet saved, or put into the folder by other means.
void TestPageStore::duplicateNameIsRefused()
{
    // The three refusals need different knowledge: Бета is in the list and on disk, Гамма is only
    // in the list, Дельта is only on disk.
    Run run;
    QCOMPARE(run.store.newPage(QStringLiteral("Бета")), Result::DuplicateName);
    QCOMPARE(run.store.newPage(QStringLiteral("Гамма")), Result::Ok);
    // Гамма has not been saved and so has no file yet; a check of the folder alone would let the
    // second one through.
    QCOMPARE(run.store.newPage(QStringLiteral("Гамма")), Result::DuplicateName);
    // Written after the menu was filled, so the list does not know this page and the file itself
    // has to be noticed.
    run.folder.write(QStringLiteral("Дельта.rtf"), QStringLiteral("delta text"));
    QCOMPARE(run.store.newPage(QStringLiteral("Дельта")), Result::DuplicateName);
    QCOMPARE(run.store.pageCount(), 4);
    // The current page is now Гамма, so this save may write Гамма.rtf and must leave the files of
    // the refused names alone.
    QVERIFY(run.store.saveCurrentPage());
    QCOMPARE(run.folder.read(QStringLiteral("Бета.rtf")), QStringLiteral("beta text"));
    QCOMPARE(run.folder.read(QStringLiteral("Дельта.rtf")), QStringLiteral("delta text"));
}

// A command that moves away from a page first saves it, and a failed save has to stop the command
// there. Otherwise the only copy of the unsaved words, the one in the document, would be replaced.
void TestPageStore::failedSaveKeepsThePage()
{
    Run run;
    run.doc.setPlainText(QStringLiteral("unsaved words"));
    run.folder.setReadOnly(mainFile, true);
    const int entry = run.store.currentEntry();
    QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Бета"))), Result::SaveFailed);
    QCOMPARE(run.store.newPage(QStringLiteral("Гамма")), Result::SaveFailed);
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("unsaved words"));
    QCOMPARE(run.store.currentPagePath(), run.folder.path(mainFile));
    QCOMPARE(run.store.currentEntry(), entry);
    QCOMPARE(run.store.pageCount(), 3);
    QVERIFY(!run.store.lastError().isEmpty());
    // Once the file can be written again the same switch succeeds and stores the words, so the
    // failure left nothing stuck in the store.
    run.folder.setReadOnly(mainFile, false);
    QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Бета"))), Result::Ok);
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("unsaved words"));
}

// The entry is still listed although its file is gone, so the store has to look at the disk when
// the page is chosen. Numbers outside 1 to 3 get the same answer, and in each case the edited text
// stays in the document.
void TestPageStore::switchToVanishedPage()
{
    Run run;
    run.doc.setPlainText(QStringLiteral("main edited"));
    QFile::remove(run.folder.path(QStringLiteral("Бета.rtf")));
    QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Бета"))), Result::NoSuchPage);
    QCOMPARE(run.store.switchPage(0), Result::NoSuchPage);
    QCOMPARE(run.store.switchPage(4), Result::NoSuchPage);
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("main edited"));
    QCOMPARE(run.store.currentPagePath(), run.folder.path(mainFile));
}

void TestPageStore::mainPageCannotBeDeleted()
{
    Run run;
    QCOMPARE(run.store.deletePage(), Result::MainPage);
    // The second attempt gives the bare file name without its folder; the main page must be
    // recognised in that form too.
    run.store.setCurrentPagePath(mainFile);
    QCOMPARE(run.store.deletePage(), Result::MainPage);
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main text"));
    QCOMPARE(run.store.pageCount(), 3);
}

// The current page came from the settings, not from the menu: its own entry goes.
void TestPageStore::deleteRightAfterStart()
{
    Run run(QStringLiteral("Бета.rtf"));
    const int beta = run.entryNamed(QStringLiteral("Бета"));
    QCOMPARE(run.store.deletePage(), Result::Ok);
    QVERIFY(!QFile::exists(run.folder.path(QStringLiteral("Бета.rtf"))));
    // The deleted page stays in the list as a hidden entry and the count stays 3. With Бета at 2,
    // entries 1 and 3 keep their numbers, so nothing that holds a number has to be renumbered.
    for (int k = 1; k <= run.store.pageCount(); ++k)
        QCOMPARE(run.store.entry(k).hidden, k == beta);
    QCOMPARE(run.store.currentPagePath(), run.folder.path(mainFile));
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("main text"));
    QCOMPARE(run.store.currentEntry(), run.entryNamed(QStringLiteral("Главная страница")));
    // A hidden entry keeps its number but can no longer be opened.
    QCOMPARE(run.store.switchPage(beta), Result::NoSuchPage);
}

// Deleting is the one way to leave a page without saving it. A save here could bring the deleted
// file back, or put "doomed words" into the main page once that has become current.
void TestPageStore::deleteChosenPageWritesNothing()
{
    Run run;
    const int alpha = run.entryNamed(QStringLiteral("Альфа"));
    QCOMPARE(run.store.switchPage(alpha), Result::Ok);
    run.doc.setPlainText(QStringLiteral("doomed words"));
    QCOMPARE(run.store.deletePage(), Result::Ok);
    QVERIFY(run.store.entry(alpha).hidden);
    QCOMPARE(run.folder.files(), (QStringList{"Бета.rtf", mainFile}));
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main text"));
    QCOMPARE(run.doc.toPlainText(), QStringLiteral("main text"));
}

// A page file that cannot be removed, or a main page that cannot be shown, stops the
// deletion before anything is lost.
void TestPageStore::deleteThatCannotHappenChangesNothing()
{
    Run run;
    // A folder with another folder inside takes the place of the page file, so removing it fails
    // whatever the user's rights are.
    QDir(run.folder.dir.path()).mkpath(QStringLiteral("Стоп.rtf/внутри"));
    run.store.setCurrentPagePath(run.folder.path(QStringLiteral("Стоп.rtf")));
    QCOMPARE(run.store.deletePage(), Result::DeleteFailed);
    QCOMPARE(run.store.currentPagePath(), run.folder.path(QStringLiteral("Стоп.rtf")));

    PageFolder other;
    // Here the main page is a folder and cannot be read. The store has to find this out before it
    // removes Альфа.rtf, or the user would be left with neither page.
    QDir(other.dir.path()).mkdir(mainFile);
    other.write(QStringLiteral("Альфа.rtf"), QStringLiteral("alpha text"));
    QTextDocument doc;
    PageStore store(other.dir.path(), &doc);
    store.setCurrentPagePath(other.path(QStringLiteral("Альфа.rtf")));
    doc.setPlainText(QStringLiteral("alpha text"));
    store.fillPageMenu();
    QCOMPARE(store.deletePage(), Result::MainPageUnreadable);
    QCOMPARE(other.read(QStringLiteral("Альфа.rtf")), QStringLiteral("alpha text"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("alpha text"));
    // The folder named like the main page is not listed, so Альфа is entry 1 and must still be
    // visible.
    QVERIFY(!store.entry(1).hidden);
}

// A backup takes what the document holds now and leaves the page file alone: after "second" is
// set, the .bak file has the new text while the .rtf file still has the old. Each backup replaces
// the one before.
void TestPageStore::backupBesideThePage()
{
    Run run(QStringLiteral("Альфа.rtf"));
    QCOMPARE(PageNames::backupPath(QStringLiteral("/x/Альфа.rtf")), QStringLiteral("/x/Альфа.bak"));
    QVERIFY(run.store.backupCurrentPage());
    QCOMPARE(run.folder.read(QStringLiteral("Альфа.bak")), QStringLiteral("alpha text"));
    run.doc.setPlainText(QStringLiteral("second"));
    QVERIFY(run.store.backupCurrentPage());
    QCOMPARE(run.folder.read(QStringLiteral("Альфа.bak")), QStringLiteral("second"));
    QCOMPARE(run.folder.read(QStringLiteral("Альфа.rtf")), QStringLiteral("alpha text"));
}

// Guards against a fixed limit on the number of pages. The numbers in the names are padded to
// three digits so that name order equals number order: стр000 is entry 1 and стр149, which holds
// "149", is entry 150.
void TestPageStore::moreThanAHundredPages()
{
    PageFolder folder;
    for (int i = 0; i < 150; ++i)
        folder.write(QStringLiteral("стр%1.rtf").arg(i, 3, 10, QLatin1Char('0')),
                     QString::number(i));
    QTextDocument doc;
    PageStore store(folder.dir.path(), &doc);
    store.setCurrentPagePath(folder.path(QStringLiteral("стр000.rtf")));
    store.fillPageMenu();
    QCOMPARE(store.pageCount(), 150);
    QCOMPARE(store.switchPage(150), Result::Ok);
    QCOMPARE(doc.toPlainText(), QStringLiteral("149"));
    QCOMPARE(store.newPage(QStringLiteral("ещё одна")), Result::Ok);
    QCOMPARE(store.pageCount(), 151);
    // The new page is last although its name begins with е and would sort before the others.
    QCOMPARE(store.currentEntry(), 151);
}

// Until the current page has reached the document, saving must not put the empty text
// over it, and no backup may replace the last good one.
void TestPageStore::unloadedPageIsNeverOverwritten()
{
    Run run;
    run.doc.clear();
    run.store.setPageLoaded(false);
    // Saving reports success although nothing is written: an empty document over a page that never
    // loaded has nothing to lose. A false result here would block the switch to another page
    // below.
    QVERIFY(run.store.saveCurrentPage());
    QVERIFY(!run.store.backupCurrentPage());
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main text"));
    QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Бета"))), Result::Ok);
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main text"));
    // The switch loaded Бета, which marks the page as loaded again, so later edits are saved in
    // the usual way.
    QVERIFY(run.store.pageLoaded());
}

// Opening a page and leaving it unedited writes nothing: exit, autosave and switching
// leave the file byte for byte, a linked page's target too.
void TestPageStore::unchangedPageStaysByteForByte_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit or autosave") << "save";
    QTest::newRow("switch to another page") << "switch";
    QTest::newRow("backup") << "backup";
    QTest::newRow("page linked from elsewhere") << "link";
}

void TestPageStore::unchangedPageStaysByteForByte()
{
    QFETCH(QString, how);
    Run run;
    QString page = run.folder.path(QStringLiteral("Таблица.rtf"));
    // Stands for a folder outside the pages, such as one kept by a sync program. The page is then
    // a symbolic link to a file in it.
    QTemporaryDir elsewhere;
    if (how == "link") {
        const QString target = elsewhere.filePath(QStringLiteral("synced.rtf"));
        writeBytes(target, richPage);
        QVERIFY(QFile::link(target, page));
    } else {
        writeBytes(page, richPage);
    }
    run.store.fillPageMenu();
    run.store.setCurrentPagePath(page);
    QVERIFY(run.store.loadCurrentPage());
    // Confirms that the reader skipped part of this page. Any rewrite from the document would
    // therefore change the bytes, which is what gives the comparison below its force.
    QVERIFY(run.store.dropsContent());
    const QDateTime before = QFileInfo(page).lastModified();

    if (how == "switch")
        QCOMPARE(run.store.switchPage(run.entryNamed(QStringLiteral("Бета"))), Result::Ok);
    else if (how == "backup")
        QVERIFY(run.store.backupCurrentPage());
    else
        QVERIFY(run.store.saveCurrentPage());

    // Opening a link opens its target, so for the linked page this compares the file in the other
    // folder.
    QCOMPARE(bytesOf(page), richPage);
    QCOMPARE(QFileInfo(page).lastModified(), before);
    // The backup of an unedited page is a copy of the file's bytes, not the document written out
    // again, so the table and the picture are in it as well.
    if (how == "backup")
        QCOMPARE(bytesOf(run.folder.path(QStringLiteral("Таблица.bak"))), richPage);
    // A save that replaced the path with a new file would leave an ordinary file here and cut the
    // page off from its target.
    if (how == "link")
        QVERIFY(QFileInfo(page).isSymLink());
    QVERIFY(!run.folder.files().contains(QStringLiteral("Таблица.rtf.orig")));
}

// The first save that drops what the reader skipped keeps the file beside the page once
// and tells so once; a page the format keeps whole gets no copy.
void TestPageStore::firstSaveKeepsTheOriginalOnce_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("copied");
    QTest::newRow("table, picture, footnote") << richPage << true;
    QTest::newRow("plain formatted text")
        << QByteArray("{\\rtf1\\ansi {\\b bold} text\\par}") << false;
}

void TestPageStore::firstSaveKeepsTheOriginalOnce()
{
    QFETCH(QByteArray, original);
    QFETCH(bool, copied);
    Run run;
    const QString page = run.folder.path(QStringLiteral("Таблица.rtf"));
    writeBytes(page, original);
    QList<PageStore::Notice> notices;
    run.store.setNoticeHandler([&](const PageStore::Notice &n) { notices.append(n); });
    run.store.setCurrentPagePath(page);
    QVERIFY(run.store.loadCurrentPage());

    // The edit is added to what the reader kept, and a second edit follows, to show that only the
    // first of the two saves makes a copy.
    run.doc.setPlainText(run.doc.toPlainText() + QStringLiteral(" правка"));
    QVERIFY(run.store.saveCurrentPage());
    run.doc.setPlainText(run.doc.toPlainText() + QStringLiteral(" ещё"));
    QVERIFY(run.store.saveCurrentPage());

    const QString copy = page + QStringLiteral(".orig");
    QVERIFY(run.folder.read(QStringLiteral("Таблица.rtf")).endsWith(QStringLiteral("правка ещё")));
    // Bold text survives loading and saving, so nothing would be lost and the user is not troubled
    // with a copy or a notice.
    if (!copied) {
        QVERIFY(notices.isEmpty());
        QVERIFY(!QFile::exists(copy));
        return;
    }
    // The copy must hold the file as it was before the first save; taken any later, it would
    // already lack the table.
    QCOMPARE(bytesOf(copy), original);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().kind, PageStore::Notice::OriginalKept);
    QCOMPARE(notices.first().path, copy);
    // The copy is neither a page of the menu nor the scheduler's backup.
    run.store.fillPageMenu();
    // If Таблица.rtf.orig were listed with its last suffix cut off, it would appear as
    // Таблица.rtf. The result 0 says that no such entry exists.
    QCOMPARE(run.entryNamed(QStringLiteral("Таблица.rtf")), 0);
    QVERIFY(!copy.endsWith(QStringLiteral(".rtf")) && !copy.endsWith(QStringLiteral(".bak")));

    // The same original opened and edited again needs no second copy.
    writeBytes(page, original);
    QVERIFY(run.store.loadCurrentPage());
    run.doc.setPlainText(QStringLiteral("другое"));
    QVERIFY(run.store.saveCurrentPage());
    QCOMPARE(bytesOf(copy), original);
    QVERIFY(!QFile::exists(PageStore::originalCopyPath(page, 2))); // same bytes: no 2nd copy
    QCOMPARE(notices.size(), 1);
}

// Text typed while the stored page never loaded becomes a new page under a free name,
// never the page it did not come from; an untouched window saves nothing.
void TestPageStore::textTypedOverUnloadedPageGoesToNewPage()
{
    Run run;
    QList<PageStore::Notice> notices;
    run.store.setNoticeHandler([&](const PageStore::Notice &n) { notices.append(n); });
    QTextDocument fresh;
    // A second store on the same folder with a document of its own; its current page lies in a
    // subfolder that does not exist, so that page can never be loaded.
    PageStore store(run.folder.dir.path(), &fresh);
    store.setNoticeHandler([&](const PageStore::Notice &n) { notices.append(n); });
    store.setCurrentPagePath(run.folder.path(QStringLiteral("нет/такой.rtf")));
    store.setPageLoaded(false);
    QVERIFY(store.saveCurrentPage());
    QCOMPARE(run.folder.files().size(), 3);

    const QString first = QStringLiteral("Восстановленная страница.rtf");
    const QString second = QStringLiteral("Восстановленная страница (2).rtf");
    // The first pass takes the plain name, so the second has to find the next free one, with (2).
    for (const QString &name : {first, second}) {
        fresh.setPlainText(QStringLiteral("набранный текст ") + name);
        // The previous pass made the recovered page current and loaded. Unless the flag is lowered
        // again, the second text would simply be saved into the first recovered page.
        store.setPageLoaded(false);
        QVERIFY(store.saveCurrentPage());
        QCOMPARE(run.folder.read(name), QStringLiteral("набранный текст ") + name);
        QCOMPARE(store.currentPagePath(), run.folder.path(name));
        QVERIFY(store.pageLoaded());
        QVERIFY(store.textRecovered());
        QCOMPARE(notices.last().kind, PageStore::Notice::TextRecovered);
        QCOMPARE(notices.last().path, run.folder.path(name));
    }
    // One notice for each recovered text and none for the save of the empty window.
    QCOMPARE(notices.size(), 2);
    QCOMPARE(run.folder.read(mainFile), QStringLiteral("main text"));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc code has to be included here,
// after the class.
QTEST_MAIN(TestPageStore)
#include "tst_pagestore.moc"
