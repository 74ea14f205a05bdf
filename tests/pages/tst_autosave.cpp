/*
 * Checks when AutoSave writes the edited page and how often it complains when it can't. Each slot
 * builds a fresh Fixture whose file says "old" while the document says "edited", so reading the
 * file back tells whether a save took place. One slot lets the real timer run; the others call
 * tick() directly and need no waiting.
 */
#include "PageFolder.h"
#include "pages/AutoSave.h"
#include "pages/PageStore.h"
#include "platform/Messages.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString page = QStringLiteral("Альфа.rtf");

// The order of the members matters: the store takes the folder and the document, and autoSave
// takes the store and the messages, so each must be built before its user and destroyed after it.
struct Fixture
{
    PageFolder folder;
    QTextDocument doc;
    PageStore store{folder.dir.path(), &doc};
    RecordedMessages messages;
    AutoSave autoSave{&store, &messages};

    Fixture()
    {
        folder.write(page, QStringLiteral("old"));
        store.setCurrentPagePath(folder.path(page));
        doc.setPlainText(QStringLiteral("edited"));
    }
};
} // namespace

class TestAutoSave : public QObject
{
    Q_OBJECT
private slots:
    void waitsForItsStart();
    void editIsOnDiskWithinOneInterval();
    void failureToldOncePerRun();
    void heldBackWhenTold();
};

void TestAutoSave::waitsForItsStart()
{
    Fixture f;
    QCOMPARE(f.autoSave.interval(), 30000);
    QCOMPARE(f.autoSave.timer()->objectName(), QStringLiteral("tAutoSave"));
    QVERIFY(!f.autoSave.isActive());
}

void TestAutoSave::editIsOnDiskWithinOneInterval()
{
    Fixture f;
    // Replaces the default of 30000 ms, so the wait of at most two seconds is ample.
    f.autoSave.setInterval(50);
    QSignalSpy saved(&f.autoSave, &AutoSave::saved);
    f.autoSave.start();
    QVERIFY(saved.wait(2000));
    QCOMPARE(f.folder.read(page), QStringLiteral("edited"));
    QVERIFY(f.messages.shown.isEmpty());
}

void TestAutoSave::failureToldOncePerRun()
{
    Fixture f;
    f.folder.setReadOnly(page, true);
    for (int i = 0; i < 3; ++i)
        f.autoSave.tick();
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].icon, Messages::Warning);
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.messages.shown[0].text,
             QStringLiteral("Имя файла указано не верно\nФайл доступен только для чтения"));

    f.folder.setReadOnly(page, false);
    // A successful save ends the run of failures. Three failed ticks give one message, this save
    // resets the state, and the two failed ticks after it give the second.
    f.autoSave.tick();
    QCOMPARE(f.folder.read(page), QStringLiteral("edited"));
    f.folder.setReadOnly(page, true);
    f.doc.setPlainText(QStringLiteral("edited again")); // an unedited page is not saved
    f.autoSave.tick();
    f.autoSave.tick();
    QCOMPARE(f.messages.shown.size(), 2);
}

void TestAutoSave::heldBackWhenTold()
{
    Fixture f;
    f.autoSave.setSavingAllowed(false);
    f.autoSave.tick();
    // The tick passed without writing, and the edit is not lost: the next permitted tick saves it.
    QCOMPARE(f.folder.read(page), QStringLiteral("old"));
    f.autoSave.setSavingAllowed(true);
    f.autoSave.tick();
    QCOMPARE(f.folder.read(page), QStringLiteral("edited"));
}

QTEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
