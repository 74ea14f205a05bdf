#include "PageFolder.h"
#include "history/PageHistory.h"
#include "pages/AutoSave.h"
#include "pages/PageStore.h"
#include "platform/Messages.h"
#include "storage/JournalMirror.h"
#include "storage/PageWatcher.h"
#include "text/RtfWriter.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTextCursor>
#include <QTextTable>

// The autosave that makes and writes the page beside the window, from the journal's copy.
namespace {
const QString page = QStringLiteral("Альфа.rtf");

// A page with what a save must carry over: Cyrillic, bold, sizes, colours, alignment,
// empty paragraphs.
void fillFormatted(QTextDocument *doc, int lines = 300)
{
    QTextCursor c(doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat big;
    big.setFontPointSize(18);
    big.setForeground(QColor(200, 30, 40));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    for (int i = 0; i < lines; ++i) {
        c.insertText(QStringLiteral("Строка %1 ").arg(i), QTextCharFormat());
        c.insertText(QStringLiteral("жирно "), bold);
        c.insertText(QStringLiteral("крупно"), big);
        c.insertBlock(i % 3 ? QTextBlockFormat() : centred);
        if (i % 50 == 0)
            c.insertBlock();
    }
}

struct Fixture
{
    PageFolder folder;
    QTemporaryDir historyDir;
    QTextDocument doc;
    PageStore store{folder.dir.path(), &doc};
    PageHistory history{historyDir.path(), nullptr};
    JournalMirror mirror{&doc};
    RecordedMessages messages;
    AutoSave autoSave{&store, &messages};
    QList<PageStore::Notice> notices;

    explicit Fixture(int lines = 300)
    {
        folder.write(page, QStringLiteral("old"));
        store.setHistory(&history);
        store.setCurrentPagePath(folder.path(page));
        store.setNoticeHandler([this](const PageStore::Notice &n) { notices << n; });
        autoSave.setMirror(&mirror);
        fillFormatted(&doc, lines);
    }
    QByteArray file() const
    {
        QFile f(folder.path(page));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void type(const QString &text)
    {
        QTextCursor c(&doc);
        c.movePosition(QTextCursor::End);
        c.insertText(text);
    }
};
} // namespace

class TestBackgroundSave : public QObject
{
    Q_OBJECT
private slots:
    void writesWhatTheWindowThreadWould_data();
    void writesWhatTheWindowThreadWould();
    void keysTypedMeanwhileStayUnsaved();
    void ownWriteIsNoOutsideChange();
    void otherSavesWaitForIt();
    void laterOperationsWaitForASlowSave_data();
    void laterOperationsWaitForASlowSave();
    void otherProgramsVersionWrittenMeanwhileKept();
    void pageTheCopyCannotCarrySavesAtOnce();
    void failureTold();
};

void TestBackgroundSave::writesWhatTheWindowThreadWould_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("copy read") << 300;
    // The tick comes before the idle reading of the copy: the save waits for it.
    QTest::newRow("copy being read") << JournalMirror::piece * 2;
}

void TestBackgroundSave::writesWhatTheWindowThreadWould()
{
    QFETCH(int, lines);
    Fixture f(lines);
    const QByteArray expected = RtfWriter::write(f.doc);
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.tick();
    QVERIFY(f.doc.isModified()); // not before the file is whole
    QCOMPARE(saved.size(), 0);
    QVERIFY(saved.wait(5000));
    QCOMPARE(f.file(), expected);
    QVERIFY(!f.doc.isModified());
    QVERIFY(!f.store.backgroundSaveRunning());
    // The version written is the history's newest, as a save on the window's thread keeps it.
    const QList<PageHistory::Version> versions = f.history.versions(page);
    QVERIFY(!versions.isEmpty());
    QCOMPARE(versions.first().origin, PageHistory::Origin::SavedHere);
    QCOMPARE(PageHistory::read(versions.first()), expected);
}

void TestBackgroundSave::keysTypedMeanwhileStayUnsaved()
{
    Fixture f;
    const QByteArray atTick = RtfWriter::write(f.doc);
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.tick();
    f.type(QStringLiteral("ещё"));
    QVERIFY(saved.wait(5000));
    QCOMPARE(f.file(), atTick);
    QVERIFY(f.doc.isModified());
    QVERIFY(f.doc.toPlainText().endsWith(QStringLiteral("ещё")));
    // The next save writes them, and the page is saved.
    f.autoSave.tick();
    QVERIFY(saved.wait(5000));
    QCOMPARE(f.file(), RtfWriter::write(f.doc));
    QVERIFY(f.folder.read(page).endsWith(QStringLiteral("ещё")));
    QVERIFY(!f.doc.isModified());
    QVERIFY(f.notices.isEmpty());
}

void TestBackgroundSave::ownWriteIsNoOutsideChange()
{
    Fixture f;
    PageWatcher watcher;
    QList<PageStore::Outside> outcomes;
    connect(&watcher, &PageWatcher::changed, this,
            [&] { outcomes << f.store.checkOutside(); });
    watcher.watch(f.folder.dir.path(), f.folder.path(page));
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.tick();
    // A look while it is being written, as the folder's watch may make, waits for it.
    QCOMPARE(f.store.fileChangedOutside(), false);
    QVERIFY(!f.store.backgroundSaveRunning());
    QCOMPARE(saved.size(), 1);
    f.type(QStringLiteral("x"));
    f.autoSave.tick();
    QVERIFY(saved.wait(5000));
    QSignalSpy looked(&watcher, &PageWatcher::changed);
    QVERIFY(looked.wait(PageWatcher::settleMs * 10));
    QTest::qWait(PageWatcher::settleMs * 2);
    for (PageStore::Outside outcome : std::as_const(outcomes))
        QCOMPARE(outcome, PageStore::Outside::None);
    QCOMPARE(f.store.checkOutside(), PageStore::Outside::None);
    QVERIFY(f.notices.isEmpty());
    QCOMPARE(f.folder.files(), QStringList{page});
    QVERIFY(f.doc.toPlainText().endsWith(QStringLiteral("x")));
}

// A page switch, a quit or an explicit save during a background save: the older text never
// lands over the newer one.
void TestBackgroundSave::otherSavesWaitForIt()
{
    Fixture f;
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.tick();
    f.type(QStringLiteral("последнее"));
    QVERIFY(f.store.saveCurrentPage());
    QCOMPARE(saved.size(), 1); // the background save ended first
    QVERIFY(!f.store.backgroundSaveRunning());
    QCOMPARE(f.file(), RtfWriter::write(f.doc));
    QVERIFY(!f.doc.isModified());
    const QList<PageHistory::Version> versions = f.history.versions(page);
    QVERIFY(versions.size() >= 2);
    QCOMPARE(PageHistory::read(versions.first()), f.file());
    QTest::qWait(50); // the word of the finished save, come late, changes nothing
    QCOMPARE(f.file(), RtfWriter::write(f.doc));
    QCOMPARE(saved.size(), 1);
    QVERIFY(f.notices.isEmpty());
    QCOMPARE(f.folder.files(), QStringList{page});
}

void TestBackgroundSave::laterOperationsWaitForASlowSave_data()
{
    QTest::addColumn<QString>("operation");
    // Ctrl+Q, SIGTERM, the session's end and the display's loss all end in this save.
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("page switch") << QStringLiteral("switch");
    QTest::newRow("look at the file") << QStringLiteral("look");
    QTest::newRow("backup") << QStringLiteral("backup");
}

// Whatever comes while a large page is still being made beside the window, the text made
// from the older copy never lands over what was saved after it, and keys typed after the
// copy stay unsaved (their journal kept) until a save writes them.
void TestBackgroundSave::laterOperationsWaitForASlowSave()
{
    QFETCH(QString, operation);
    Fixture f;
    f.folder.write(QStringLiteral("Бета.rtf"), QStringLiteral("вторая"));
    QVERIFY(f.store.refreshPageList());
    QVERIFY(f.store.backgroundSaveFits());
    const QByteArray older = RtfWriter::write(f.doc);
    f.store.saveInBackground(
        [older] {
            QThread::msleep(300);
            return older;
        },
        nullptr);
    f.type(QStringLiteral(" последнее"));
    const QByteArray newest = RtfWriter::write(f.doc);
    bool savesNewest = true;
    if (operation == QLatin1String("save")) {
        QVERIFY(f.store.saveCurrentPage());
    } else if (operation == QLatin1String("switch")) {
        int k = 1;
        while (k <= f.store.pageCount() &&
               QFileInfo(f.store.entryPath(k)).fileName() != QStringLiteral("Бета.rtf"))
            ++k;
        QCOMPARE(f.store.switchPage(k), PageStore::Result::Ok);
        QCOMPARE(f.doc.toPlainText(), QStringLiteral("вторая"));
    } else if (operation == QLatin1String("look")) {
        savesNewest = false;
        QCOMPARE(f.store.checkOutside(), PageStore::Outside::None);
    } else {
        savesNewest = false;
        QVERIFY(f.store.backupCurrentPage());
    }
    QVERIFY(!f.store.backgroundSaveRunning());
    QCOMPARE(f.file(), savesNewest ? newest : older);
    if (!savesNewest)
        QVERIFY(f.doc.isModified());
    QTest::qWait(400); // the late word of the save beside the window changes nothing
    QCOMPARE(f.file(), savesNewest ? newest : older);
    QVERIFY(f.notices.isEmpty());
}

// Another program saves the page while it is being made: its version is not replaced
// unseen; the next save keeps it as a copy and writes the page.
void TestBackgroundSave::otherProgramsVersionWrittenMeanwhileKept()
{
    Fixture f;
    auto gate = std::make_shared<QSemaphore>();
    const QByteArray older = RtfWriter::write(f.doc);
    QVERIFY(f.store.backgroundSaveFits());
    f.store.saveInBackground(
        [gate, older] {
            gate->tryAcquire(1, 10000);
            return older;
        },
        nullptr);
    f.folder.write(page, QStringLiteral("чужой текст"));
    gate->release();
    QTRY_VERIFY(!f.store.backgroundSaveRunning());
    QCOMPARE(f.folder.read(page), QStringLiteral("чужой текст"));
    QVERIFY(f.doc.isModified());
    QVERIFY(f.store.fileChangedOutside());
    QVERIFY(f.store.saveCurrentPage());
    QCOMPARE(f.file(), RtfWriter::write(f.doc));
    QCOMPARE(f.notices.size(), 1);
    QCOMPARE(f.notices[0].kind, PageStore::Notice::BothKept);
    QCOMPARE(f.folder.read(QFileInfo(f.notices[0].path).fileName()), QStringLiteral("чужой текст"));
}

void TestBackgroundSave::pageTheCopyCannotCarrySavesAtOnce()
{
    Fixture f;
    QTextCursor(&f.doc).insertTable(2, 2);
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.tick();
    QVERIFY(!f.store.backgroundSaveRunning());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(f.file(), RtfWriter::write(f.doc));
    QVERIFY(!f.doc.isModified());
}

void TestBackgroundSave::failureTold()
{
    Fixture f;
    f.folder.setReadOnly(page, true);
    QSignalSpy failed(&f.autoSave, &AutoSave::failed);
    f.autoSave.tick();
    QVERIFY(failed.wait(5000));
    QVERIFY(f.doc.isModified());
    f.autoSave.tick();
    QVERIFY(failed.wait(5000));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text,
             QStringLiteral("Имя файла указано не верно\nФайл доступен только для чтения"));
    f.folder.setReadOnly(page, false);
}

QTEST_MAIN(TestBackgroundSave)
#include "tst_backgroundsave.moc"
