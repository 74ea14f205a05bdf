#include "JournalFixture.h"
#include "storage/JournalSchedule.h"

#include <QTest>

namespace {
const QString mainPage = PageNames::mainPageFile;
const QString other = QStringLiteral("Дела.rtf");
} // namespace

class TestRecoveryJournal : public QObject
{
    Q_OBJECT
private slots:
    void schedule_data();
    void schedule();
    void costlyTextWaitsLonger();
    void writtenAfterTheTypingPauses();
    void writtenWhileTypingGoesOn();
    void waitsForTheCopyOfALongPage();
    void idleWithoutChanges();
    void appendsChangesAndRewritesWhenGrown();
    void replaceModeWritesWhole();
    void goneAfter_data();
    void goneAfter();
    void staysWhenTheSaveFails();
    void securedAtOnceForAnEndWithoutSave();
    void removalCancelsWaitingWrite();
    void nothingBeforeStartUpIsDone();
};

// Times of changes (ms) and the moment the schedule wants the text written.
void TestRecoveryJournal::schedule_data()
{
    QTest::addColumn<QList<qint64>>("changes");
    QTest::addColumn<qint64>("due");
    // The text is due after 1000 ms of quiet, counted from the last change: 0 + 1000.
    QTest::newRow("one keystroke") << QList<qint64>{0} << qint64(1000);
    // Each change moves the moment on, so the last one at 400 gives 1400, still below the limit of
    // 1500 counted from the first change.
    QTest::newRow("a short burst") << QList<qint64>{0, 200, 400} << qint64(1400);
    // The pause rule alone would give 1800 + 1000 = 2800; the limit on a burst, first change +
    // 1500, comes earlier and wins.
    QTest::newRow("typing without a pause")
        << QList<qint64>{0, 300, 600, 900, 1200, 1500, 1800} << qint64(1500);
    // A gap of 900 is shorter than the pause, so the burst that began at 0 goes on: 1000 + 1000 =
    // 2000 is cut to 1500.
    QTest::newRow("a pause, then more") << QList<qint64>{0, 900, 1000} << qint64(1500);
}

void TestRecoveryJournal::schedule()
{
    QFETCH(QList<qint64>, changes);
    QFETCH(qint64, due);
    JournalSchedule s;
    QVERIFY(!s.pending());
    for (qint64 t : changes)
        s.changed(t);
    QCOMPARE(s.dueAt(), due);
    // The boundary counts as due: for one keystroke 999 is too early and 1000 is not.
    QVERIFY(!s.due(due - 1));
    QVERIFY(s.due(due));
    // The argument is what the write cost in ms, not a time on the clock. Reporting a write ends
    // the burst, so nothing is pending until the next change.
    s.written(5);
    QVERIFY(!s.pending());
}

void TestRecoveryJournal::costlyTextWaitsLonger()
{
    JournalSchedule s;
    s.written(100); // a huge page: taking its text costs 100 ms
    QCOMPARE(s.burstLimit(), qint64(5000));
    s.written(1000);
    QCOMPARE(s.burstLimit(), JournalSchedule::maxBurstMs);
    // The limit follows the latest cost and not the highest one seen: after the maximum, one cheap
    // write brings it straight down to the minimum.
    s.written(2);
    QCOMPARE(s.burstLimit(), JournalSchedule::minBurstMs);
}

void TestRecoveryJournal::writtenAfterTheTypingPauses()
{
    JournalFixture f;
    f.type(QStringLiteral(" и новый"));
    // A change only arms the timer; the write itself waits for a tick that finds it due.
    QVERIFY(f.journal.timer()->isActive());
    // 999 ms must write nothing and the one further ms must write, which pins the pause at exactly
    // 1000.
    f.tickAfter(999);
    QVERIFY(f.journals().isEmpty());
    f.tickAfter(1);
    const QStringList names = f.journals();
    QCOMPARE(names.size(), 1);
    QCOMPARE(f.journalText(names[0]), QStringLiteral("старый текст и новый"));
    const JournalFormat::Contents c = f.journalContents(names[0]);
    QCOMPARE(c.header.page, mainPage);
    // The journal knows the page it was begun against.
    QVERIFY(c.header.base.sameContent(JournalFormat::pageState(f.folder.path(mainPage))));
    QCOMPARE(f.folder.read(mainPage), QStringLiteral("старый текст")); // the page is untouched
}

// The first change of a page of many paragraphs starts its copy, read while idle: the
// journal waits for it instead of reading the rest at once (seconds on a page of millions
// of lines), and then keeps the change.
void TestRecoveryJournal::waitsForTheCopyOfALongPage()
{
    QString lines;
    for (int i = 0; i < 40000; ++i)
        lines += QStringLiteral("строка %1\n").arg(i);
    JournalFixture f(PageNames::mainPageFile, lines);
    f.type(QStringLiteral(" и новый"));
    f.tickAfter(1000);
    QVERIFY(f.journals().isEmpty());
    QVERIFY(f.journal.timer()->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(f.journals().size(), 1, 20000);
    f.journal.waitIdle();
    QCOMPARE(f.journalText(f.journals()[0]), lines + QStringLiteral(" и новый"));
}

void TestRecoveryJournal::writtenWhileTypingGoesOn()
{
    JournalFixture f;
    // Keys fall at 0, 300, ... 1500 and ticks at 300, 600, ... 1800. The tick at 1500 meets the
    // burst limit and writes the five letters typed by then; the sixth comes after it and opens a
    // new burst, hence five in the journal below.
    for (int i = 0; i < 6; ++i) {
        f.type(QStringLiteral("x"));
        f.tickAfter(300);
    }
    // The first change was 1800 ms ago and the typing never paused for a second.
    QCOMPARE(f.journals().size(), 1);
    QCOMPARE(f.journalText(f.journals()[0]), QStringLiteral("старый текстxxxxx"));
}

void TestRecoveryJournal::idleWithoutChanges()
{
    JournalFixture f;
    QVERIFY(!f.journal.timer()->isActive());
    f.type(QStringLiteral("!"));
    f.tickAfter(1000);
    QCOMPARE(f.journal.stats().wholeWrites, 1);
    QVERIFY(!f.journal.timer()->isActive());
    // A whole minute without a change must neither arm the timer nor write, and the sum below
    // covers both kinds of write.
    f.tickAfter(60000);
    QVERIFY(!f.journal.timer()->isActive());
    QCOMPARE(f.journal.stats().wholeWrites + f.journal.stats().appends, 1);
}

void TestRecoveryJournal::appendsChangesAndRewritesWhenGrown()
{
    JournalFixture f;
    // Each round ends with a full pause, so five rounds make five writes: the first whole, the
    // next four appended.
    for (int i = 0; i < 5; ++i) {
        f.type(QStringLiteral("слово "));
        f.tickAfter(1000);
    }
    JournalWriter::Stats s = f.journal.stats();
    QCOMPARE(s.wholeWrites, 1);
    QCOMPARE(s.appends, 4);
    const QString name = f.journals().value(0);
    // The whole text counts as a record too: 1 + 4 appended = 5.
    QCOMPARE(f.journalContents(name).records, 5);
    QVERIFY(f.journalText(name).endsWith(QStringLiteral("слово слово ")));

    // Changes larger than the text itself: the file is written whole again.
    for (int i = 0; i < 3; ++i) {
        // 307200 characters a round, in a different letter each time, so a lost or misplaced
        // change would show in the final comparison.
        f.type(QString(300 * 1024, QLatin1Char('a' + i)));
        f.tickAfter(1000);
    }
    s = f.journal.stats();
    // One whole write is left from the first rounds, so two or more means a rewrite took place.
    // The exact number is left open.
    QVERIFY(s.wholeWrites >= 2);
    // A rewrite keeps the file's name and leaves no second journal beside it.
    QCOMPARE(f.journals(), QStringList{name});
    QCOMPARE(f.journalText(name), f.doc.toPlainText());
}

void TestRecoveryJournal::replaceModeWritesWhole()
{
    // Built by hand here because the mode is given to the journal's constructor.
    PageFolder folder;
    folder.write(mainPage, QStringLiteral("a"));
    QTextDocument doc;
    PageStore store(folder.dir.path(), &doc);
    store.setCurrentPagePath(folder.path(mainPage));
    FakeClock clock;
    RecoveryJournal journal(&store, &clock, nullptr, JournalWriter::Mode::Replace);
    journal.setActive(true);
    for (int i = 0; i < 3; ++i) {
        QTextCursor(&doc).insertText(QStringLiteral("b"));
        clock.current = clock.current.addMSecs(1000);
        journal.tick();
        // Each write is finished before the next change, so the three rounds can't merge into
        // fewer writes.
        journal.waitIdle();
    }
    QCOMPARE(journal.stats().wholeWrites, 3);
    QCOMPARE(journal.stats().appends, 0);
}

// Whatever makes the text a page file's again removes the journal.
void TestRecoveryJournal::goneAfter_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "save";
    QTest::newRow("switch page") << "switch";
    QTest::newRow("new page") << "new";
    QTest::newRow("delete page") << "delete";
    QTest::newRow("undo to the saved text") << "undo";
}

void TestRecoveryJournal::goneAfter()
{
    QFETCH(QString, action);
    // The journal belongs to the second page here, which leaves the main page free as the one to
    // switch to.
    JournalFixture f(other);
    f.folder.write(mainPage, QStringLiteral("главная"));
    f.store.fillPageMenu();
    f.type(QStringLiteral(" правка"));
    f.tickAfter(1000);
    // Without a journal at this point, finding none later would prove nothing.
    QCOMPARE(f.journals().size(), 1);

    if (action == QLatin1String("save")) {
        QVERIFY(f.store.saveCurrentPage());
    } else if (action == QLatin1String("switch")) {
        QCOMPARE(f.store.switchPage(1), PageStore::Result::Ok); // "Главная страница" sorts first
    } else if (action == QLatin1String("new")) {
        QCOMPARE(f.store.newPage(QStringLiteral("Третья")), PageStore::Result::Ok);
    } else if (action == QLatin1String("delete")) {
        QCOMPARE(f.store.deletePage(), PageStore::Result::Ok);
        QVERIFY(!QFile::exists(f.folder.path(other)));
    } else {
        // Undoing the only edit brings back the text of the page file and clears the modified
        // flag, so there is nothing left to recover.
        f.doc.undo();
        QVERIFY(!f.doc.isModified());
    }
    // Longer than both the pause and the shortest burst limit, so a write still waiting would have
    // come out by now.
    f.tickAfter(2000);
    QCOMPARE(f.journals(), QStringList());
    QVERIFY(!f.journal.timer()->isActive());
    // Save, switch and new page all put the edit into the old page's file. Deleting leaves no file
    // to read, and undo takes the edit back.
    if (action != QLatin1String("delete") && action != QLatin1String("undo"))
        QCOMPARE(f.folder.read(other), QStringLiteral("старый текст правка"));

    // The next change starts a new journal, of the page now shown.
    f.type(QStringLiteral("ещё"));
    f.tickAfter(1000);
    QCOMPARE(f.journals().size(), 1);
    QCOMPARE(f.journalContents(f.journals()[0]).header.page,
             QFileInfo(f.store.currentPagePath()).fileName());
}

void TestRecoveryJournal::staysWhenTheSaveFails()
{
    JournalFixture f;
    f.type(QStringLiteral(" правка"));
    f.tickAfter(1000);
    f.folder.setReadOnly(mainPage, true);
    QVERIFY(!f.store.saveCurrentPage());
    // A removal asked for by mistake would be carried out during this wait, so the check after it
    // can be relied on to see it.
    f.journal.waitIdle();
    QCOMPARE(f.journals().size(), 1);
    QCOMPARE(f.journalText(f.journals()[0]), QStringLiteral("старый текст правка"));
}

void TestRecoveryJournal::securedAtOnceForAnEndWithoutSave()
{
    JournalFixture f;
    f.type(QStringLiteral(" последнее"));
    // The file is looked for right after the call, with no tick and no waitIdle(), so it must be
    // on disk when the call returns.
    f.journal.secureUnsaved(); // no time has passed
    QCOMPARE(f.journals().size(), 1);
    QCOMPARE(f.journalText(f.journals()[0]), QStringLiteral("старый текст последнее"));
}

void TestRecoveryJournal::removalCancelsWaitingWrite()
{
    // A large text keeps the writer busy while the removal comes.
    JournalFixture f;
    // About two million characters. Neither tick below is followed by a wait, so the second write
    // can be asked for while the first is still running.
    f.type(QString(2 * 1024 * 1024, QLatin1Char('z')));
    f.advance(1000);
    f.journal.tick();
    f.type(QStringLiteral("y"));
    f.advance(2000);
    f.journal.tick();
    f.journal.discard();
    // Waiting after the discard is what matters: a write that ended late and put the file back
    // would be found here.
    f.journal.waitIdle();
    QCOMPARE(f.journals(), QStringList());
}

void TestRecoveryJournal::nothingBeforeStartUpIsDone()
{
    JournalFixture f;
    // Activity is switched off before the first change, so the change must not even arm the timer.
    f.journal.setActive(false);
    f.type(QStringLiteral(" правка"));
    QVERIFY(!f.journal.timer()->isActive());
    f.tickAfter(5000);
    QCOMPARE(f.journals(), QStringList());
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRecoveryJournal)
#include "tst_recoveryjournal.moc"
