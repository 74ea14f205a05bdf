#include "PageFolder.h"
#include "history/PageHistory.h"
#include "pages/AutoSave.h"
#include "pages/PageStore.h"
#include "platform/Messages.h"
#include "storage/JournalMirror.h"
#include "storage/PageWatcher.h"
#include "text/RtfWriter.h"

#include <QSignalSpy>
#include <QTest>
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
