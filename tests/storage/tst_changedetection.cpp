/*
 * Plays another program that changes page files behind the store's back, and checks what becomes
 * of the file, the window and the page list. outsideChange() loads a page, edits it if the row
 * says so, changes the file on disk and then calls checkOutside(), whose answer depends on both
 * the file's bytes and the unsaved edit. The other two tests cover the list kept by
 * refreshPageList() and the file watch of PageWatcher. Changes are made with real system calls on
 * temporary folders, because inodes and file times are part of what is tested.
 */
#include "pages/PageFolder.h"
#include "pages/PageNames.h"
#include "pages/PageStore.h"
#include "platform/FakeDesktop.h"
#include "storage/PageWatcher.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>

// What the page store does when another program writes, replaces or deletes the open
// page's file, with the page edited or not.
class TestChangeDetection : public QObject
{
    Q_OBJECT
private slots:
    void outsideChange_data();
    void outsideChange();
    void pageListFollowsTheFolder();
    void watcherSeesEveryReplacement();
};

namespace {

enum Action { Nothing, InPlace, InPlaceSameSize, Renamed, Deleted, Touched, RenamedSameBytes };
const QString page = QStringLiteral("Дела.rtf");
// The name carries a time stamp, which can be fixed here because outsideChange() gives the store a
// FakeClock and never moves it.
const QString copy = QStringLiteral("Дела (изменена другой программой 14.12.2026 13-52).rtf");

// Gives the bytes of a page with this text by saving it to a temporary file and reading that back,
// so the other program's versions are real pages the store can load.
QByteArray rtf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    QTemporaryFile f;
    f.open();
    RtfFile::save(doc, f.fileName());
    QFile back(f.fileName());
    back.open(QIODevice::ReadOnly);
    return back.readAll();
}

void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ReadWrite leaves the old content in place, so resize(0) has to cut it first. The file is
    // closed on return, which gets the bytes to disk before outsideChange() puts the old times
    // back.
    QVERIFY(f.open(QIODevice::ReadWrite)); // same inode, as an editor that rewrites in place
    f.resize(0);
    f.write(bytes);
}

// As a sync client delivers: a hidden temporary file renamed over the page.
void replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString temp = QFileInfo(path).dir().filePath(".syncthing.Дела.rtf.tmp");
    QFile f(temp);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing writes out what is still buffered, so the page never appears half written under its
    // final name.
    f.close();
    // The system's rename() replaces an existing target in one step, where QFile::rename() would
    // refuse. The page gets a new inode.
    QVERIFY(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0);
}

} // namespace

void TestChangeDetection::outsideChange_data()
{
    // Each row pairs an action with whether the window has unsaved text. Without an edit the store
    // follows the disk. With one, the user's text stays in the page, and another version with
    // different content goes to a copy of its own.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("pageText"); // the page file afterwards
    QTest::addColumn<QString>("copyText"); // the other version's page, "" for none
    QTest::addColumn<QString>("shown");    // the window afterwards

    using O = PageStore::Outside;
    const QString mine = QStringLiteral("старый текст и мой");
    const QString old = QStringLiteral("старый текст");
    const QString theirs = QStringLiteral("текст другой программы");
    const QString theirs2 = QStringLiteral("старый тексТ"); // same size as the old one
    QTest::newRow("unchanged") << int(Nothing) << false << int(O::None) << old << "" << old;
    QTest::newRow("unchanged, edited") << int(Nothing) << true << int(O::None) << old << "" << mine;
    QTest::newRow("rewritten in place") << int(InPlace) << false << int(O::Reloaded) << theirs
                                        << "" << theirs;
    QTest::newRow("rewritten in place, same size")
        << int(InPlaceSameSize) << false << int(O::Reloaded) << theirs2 << "" << theirs2;
    QTest::newRow("replaced by rename") << int(Renamed) << false << int(O::Reloaded) << theirs
                                        << "" << theirs;
    // "<missing>" is what the folder's read() gives for a file that isn't there. The window keeps
    // the old text although the page is gone.
    QTest::newRow("deleted") << int(Deleted) << false << int(O::Deleted) << "<missing>" << ""
                             << old;
    QTest::newRow("touched, same content") << int(Touched) << false << int(O::None) << old << ""
                                           << old;
    QTest::newRow("replaced by the same bytes")
        << int(RenamedSameBytes) << false << int(O::None) << old << "" << old;
    QTest::newRow("touched while edited") << int(Touched) << true << int(O::None) << old << ""
                                          << mine;
    QTest::newRow("replaced while edited") << int(Renamed) << true << int(O::BothKept) << mine
                                           << theirs << mine;
    QTest::newRow("rewritten in place while edited, same size")
        << int(InPlaceSameSize) << true << int(O::BothKept) << mine << theirs2 << mine;
    QTest::newRow("deleted while edited") << int(Deleted) << true << int(O::SavedAgain) << mine
                                          << "" << mine;
}

void TestChangeDetection::outsideChange()
{
    QFETCH(int, action);
    QFETCH(bool, edited);
    QFETCH(int, outcome);
    QFETCH(QString, pageText);
    QFETCH(QString, copyText);
    QFETCH(QString, shown);

    PageFolder folder;
    FakeClock clock;
    QTextDocument doc;
    PageStore store(folder.dir.path(), &doc);
    store.setClock(&clock);
    QList<PageStore::Notice> notices;
    store.setNoticeHandler([&](const PageStore::Notice &n) { notices << n; });
    folder.write(page, QStringLiteral("старый текст"));
    store.setCurrentPagePath(folder.path(page));
    // Loading comes before the edit and the outside change, so the store knows the file as it was
    // and has something to compare with.
    QVERIFY(store.loadCurrentPage());
    const QString path = folder.path(page);
    if (edited) {
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" и мой"));
    }
    // The file system's clock must move on for a change of times to show.
    QTest::qWait(20);
    // Taken before the change, since the same-size case needs the old times later.
    struct stat before {};
    ::stat(QFile::encodeName(path).constData(), &before);
    switch (Action(action)) {
    case Nothing:
        break;
    case InPlace:
        writeInPlace(path, rtf(QStringLiteral("текст другой программы")));
        break;
    case InPlaceSameSize:
        writeInPlace(path, rtf(QStringLiteral("старый тексТ")));
        break;
    case Renamed:
        replaceByRename(path, rtf(QStringLiteral("текст другой программы")));
        break;
    case RenamedSameBytes:
        replaceByRename(path, rtf(QStringLiteral("старый текст")));
        break;
    case Deleted:
        QVERIFY(QFile::remove(path));
        break;
    case Touched:
        // A null times argument sets both file times to now and leaves the content alone.
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0);
        break;
    }
    if (action == InPlaceSameSize) {
        // Same size, and the old modification time put back: only the bytes can tell.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }

    QCOMPARE(int(store.checkOutside()), outcome);
    QCOMPARE(doc.toPlainText(), shown);
    QCOMPARE(folder.read(page), pageText);
    QCOMPARE(folder.read(copy), copyText.isEmpty() ? QStringLiteral("<missing>") : copyText);
    // Only a copy is worth a notice. Reloading, deletion and saving again pass without one.
    QCOMPARE(notices.size(), copyText.isEmpty() ? 0 : 1);
    if (!copyText.isEmpty()) {
        QCOMPARE(notices.value(0).kind, PageStore::Notice::BothKept);
        QCOMPARE(notices.value(0).path, folder.path(copy));
        QCOMPARE(notices.value(0).page, path);
    }
    // Looked at again, nothing more happens; the exit's save keeps what is there.
    QCOMPARE(int(store.checkOutside()),
             int(outcome == int(PageStore::Outside::Deleted) ? outcome
                                                             : int(PageStore::Outside::None)));
    QVERIFY(store.saveCurrentPage());
    // Saving an unedited page must not bring a deleted one back, so "<missing>" is still expected
    // in that row.
    QCOMPARE(folder.read(page), edited ? QStringLiteral("старый текст и мой") : pageText);
    QCOMPARE(notices.size(), copyText.isEmpty() ? 0 : 1);
    // One page, plus one for a copy, minus one if the page is gone: 1 + 1 - 0 = 2 when replaced
    // while edited, 1 + 0 - 1 = 0 when deleted.
    QCOMPARE(folder.files().filter(QStringLiteral(".rtf")).size(),
             1 + !copyText.isEmpty() - (pageText == QStringLiteral("<missing>")));
}

void TestChangeDetection::pageListFollowsTheFolder()
{
    PageFolder folder;
    QTextDocument doc;
    PageStore store(folder.dir.path(), &doc);
    for (const char *name : {"Главная страница.rtf", "Дела.rtf", "Покупки.rtf"})
        folder.write(QString::fromUtf8(name), QStringLiteral("x"));
    store.setCurrentPagePath(folder.path(QStringLiteral("Дела.rtf")));
    store.fillPageMenu();
    // Nothing has changed since fillPageMenu(), so the refresh must report no change.
    QVERIFY(!store.refreshPageList());

    // Another program deletes the current page, renames one and adds one, and the sync
    // client and an office suite leave their working files.
    QVERIFY(QFile::remove(folder.path(QStringLiteral("Дела.rtf"))));
    QVERIFY(QFile::rename(folder.path(QStringLiteral("Покупки.rtf")),
                          folder.path(QStringLiteral("Список покупок.rtf"))));
    // Only the first name is a page. Two of the others end in .rtf as well, so the extension alone
    // can't decide: a leading dot or "~$" also rules a file out.
    for (const char *name : {"Новая.rtf", ".syncthing.Новая.rtf.tmp", "Новая.rtf.part",
                             "~$Новая.rtf", ".скрытая.rtf", "Новая.tmp"})
        folder.write(QString::fromUtf8(name), QStringLiteral("y"));
    QVERIFY(store.refreshPageList());
    QStringList shown;
    for (const PageEntry &e : store.pageList())
        if (!e.hidden)
            shown << e.name;
    // "Дела" stays in the list although its file is gone, because it is the current page.
    // "Покупки" is no longer shown under its old name.
    QCOMPARE(shown, QStringList({"Главная страница", "Дела", "Новая", "Список покупок"}));
    QCOMPARE(store.entry(store.currentEntry()).name, QStringLiteral("Дела"));

    // A page that comes back shows its old entry again.
    folder.write(QStringLiteral("Покупки.rtf"), QStringLiteral("z"));
    QVERIFY(store.refreshPageList());
    // The four names above and "Покупки", which in name order belongs at index 3.
    QCOMPARE(store.pageCount(), 5);
    QVERIFY(!store.entry(3).hidden);
}

// A file renamed over the page drops the page's watch; the next replacement is seen too.
void TestChangeDetection::watcherSeesEveryReplacement()
{
    // The page lies outside the watched folder, so the folder's watch can't report the replacement
    // and the page's own watch has to.
    QTemporaryDir folder, elsewhere;
    const QString path = elsewhere.filePath(page);
    // The file must exist before watch() is called. The temporary QFile closes it again at the end
    // of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    PageWatcher watcher;
    watcher.watch(folder.path(), path);
    QSignalSpy changed(&watcher, &PageWatcher::changed);
    // The first round takes away the watched file, so the second can only be noticed if the
    // watcher has put the path back. The count must match the round: one signal for each
    // replacement.
    for (int round = 1; round <= 2; ++round) {
        replaceByRename(path, QByteArray::number(round));
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.size(), round);
        QVERIFY(watcher.watched().contains(path));
    }
}

// The watcher's signals and the waits need an event loop, but no window is opened.
QTEST_GUILESS_MAIN(TestChangeDetection)
#include "tst_changedetection.moc"
