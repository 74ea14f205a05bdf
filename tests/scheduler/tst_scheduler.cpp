/*
 * Checks when a scheduled task comes due and what it then does, without waiting for real time. The
 * timing tests call start(), which builds a new scheduler on a settable clock and recording
 * actions, then move the clock and call tick() by hand through tickAt(). What happened is read
 * from the recorded calls, where one run of a message task is one entry. Other tests skip the
 * scheduler and call the text helpers, RunTask or ShutDownWindows directly.
 */
#include "FakeTaskActions.h"
#include "platform/FakeDesktop.h"
#include "scheduler/RunTask.h"
#include "scheduler/Scheduler.h"

#include <QProcess>
#include <QTest>

namespace {

// Fixed, so that the date texts in the tests don't depend on the machine's own locale.
const QLocale ru(QLocale::Russian, QLocale::Russia);

// Type 1 shows one message and does nothing else, so with the default type the number of recorded
// calls equals the number of runs.
ScheduledTask task(const QString &date, const QString &time, int type = 1, int ignoreDate = 0)
{
    ScheduledTask t;
    t.TaskName = QStringLiteral("Молоко");
    t.TaskDate = date;
    t.TaskTime = time;
    t.TaskType = qint16(type);
    t.IgnoreDate = qint16(ignoreDate);
    t.Text = QStringLiteral("Купить молоко");
    return t;
}

// The default day matches the 15.12.2026 that the timing tests give their tasks; a test of another
// day passes it explicitly.
QDateTime at(int h, int m, int s, int ms = 0, QDate day = QDate(2026, 12, 15))
{
    return QDateTime(day, QTime(h, m, s, ms));
}

// The record left by one run of a task() with the default type, its text included.
const QString oneMessage = QStringLiteral("message Plumka (сообщение планировщика): Купить молоко");

} // namespace

class TestScheduler : public QObject
{
    Q_OBJECT
private:
    FakeClock m_clock;
    FakeTaskActions m_actions;
    // Declared after the clock and the actions it points to, so it is destroyed before them.
    std::unique_ptr<Scheduler> m_scheduler;

    // A scheduler whose task was defined at the given moment.
    void start(const ScheduledTask &t, const QDateTime &definedAt)
    {
        // The clock is set before setTask(), because the scheduler counts from the moment the task
        // is defined; with a stale clock it would look at the wrong stretch of time.
        m_clock.current = definedAt;
        // Assigned in place, so the address stays the same while recorded calls, preset answers
        // and the message hook start afresh. Counts after a second start() begin at zero again.
        m_actions = FakeTaskActions();
        m_scheduler = std::make_unique<Scheduler>();
        m_scheduler->setLocale(ru);
        m_scheduler->setClock(&m_clock);
        m_scheduler->setActions(&m_actions);
        m_scheduler->setTask(t);
    }
    void tickAt(const QDateTime &moment)
    {
        m_clock.current = moment;
        m_scheduler->tick();
    }

private slots:
    void dueTest_data()
    {
        QTest::addColumn<ScheduledTask>("task");
        QTest::addColumn<bool>("due");
        const QString today = QStringLiteral("15.12.2026");
        // Rows are judged by a tick at 14:30:00.500 on 15.12.2026. The stored date and time have
        // to equal the texts of the due second character for character, so "14:30" or a leading
        // blank means the task is not run.
        QTest::newRow("exact texts") << task(today, "14:30:00") << true;
        QTest::newRow("other second") << task(today, "14:30:01") << false;
        QTest::newRow("time without seconds") << task(today, "14:30") << false;
        QTest::newRow("time with a leading blank") << task(today, " 14:30:00") << false;
        QTest::newRow("other day") << task("16.12.2026", "14:30:00") << false;
        QTest::newRow("past date") << task("01.01.2020", "14:30:00") << false;
        // With IgnoreDate set the date text plays no part, be it past or "0"; the time alone
        // decides.
        QTest::newRow("past date, date ignored") << task("01.01.2020", "14:30:00", 1, 1) << true;
        QTest::newRow("no date, date ignored") << task("0", "14:30:00", 1, 1) << true;
        QTest::newRow("date in another format") << task("2026-12-15", "14:30:00") << false;
        ScheduledTask none = task(today, "14:30:00");
        none.TaskName = ScheduledTask::noTaskName;
        QTest::newRow("Нет задания") << none << false;
        // The reserved name is compared with case, so the lower-case spelling is an ordinary task
        // name and runs.
        ScheduledTask lower = none;
        lower.TaskName = QStringLiteral("нет задания");
        QTest::newRow("name differs in case") << lower << true;
    }
    void dueTest()
    {
        // From here on the fetched variable hides the helper function of the same name.
        QFETCH(ScheduledTask, task);
        QFETCH(bool, due);
        // Defined a minute early, so the due second lies between definition and tick. The 500 ms
        // in the tick must not matter, since due times are whole seconds.
        start(task, at(14, 29, 0));
        tickAt(at(14, 30, 0, 500));
        QCOMPARE(m_actions.calls.size(), due ? 1 : 0);
    }

    void texts()
    {
        const TaskTexts ruTexts(ru);
        QCOMPARE(ruTexts.dateText(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
        QCOMPARE(ruTexts.dateFromText(QStringLiteral("05.03.2026")), QDate(2026, 3, 5));
        // The text "0" stands for no date and has to give an invalid one, not some default day.
        QVERIFY(!ruTexts.dateFromText(QStringLiteral("0")).isValid());
        QCOMPARE(TaskTexts::timeText(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
        // A two-digit year is this century's, so the picker shows the stored day.
        const TaskTexts us(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString usText = us.dateText(QDate(2026, 12, 15));
        QCOMPARE(us.dateFromText(usText), QDate(2026, 12, 15));
    }

    void timeKeys_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("accepted");
        // Rows are named by character code, as backspace can't be printed. It has to be accepted,
        // or the user couldn't correct a typed time.
        for (char c : QByteArray("0123456789:.\b"))
            QTest::addRow("%d", int(c)) << QChar(c) << true;
        for (char c : QByteArray("-;/a "))
            QTest::addRow("%d", int(c)) << QChar(c) << false;
        QTest::newRow("cyrillic") << QChar(0x0436) << false;
    }
    void timeKeys()
    {
        QFETCH(QChar, c);
        QFETCH(bool, accepted);
        QCOMPARE(TaskTexts::timeCharacterAccepted(c), accepted);
    }

    // What the wizard's program chooser writes comes back whole from the run-time split.
    void chosenProgramLine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("quoted");
        // A path without blanks or quotes is written as it is; the other rows need quoting, and
        // quotes within the path must survive it.
        QTest::newRow("plain") << QStringLiteral("/usr/bin/xterm") << false;
        QTest::newRow("blank") << QStringLiteral("/home/u/my progs/run.sh") << true;
        QTest::newRow("two blanks and a tab") << QStringLiteral("/a  b/c\td") << true;
        QTest::newRow("quote inside") << QStringLiteral("/home/u/say \"hi\"/run") << true;
        QTest::newRow("quote first") << QStringLiteral("\"x/run") << true;
        QTest::newRow("quote last") << QStringLiteral("/x/run\"") << true;
        QTest::newRow("two quotes") << QStringLiteral("/x/a\"\"b") << true;
        QTest::newRow("cyrillic") << QStringLiteral("/home/u/Мои программы/пуск") << true;
    }
    void chosenProgramLine()
    {
        QFETCH(QString, path);
        QFETCH(bool, quoted);
        const QString line = commandLineFor(path);
        // Left unquoted, "/home/u/my progs/run.sh" would split into two words, and /x/a""b would
        // lose its quotes and come back as /x/ab.
        QCOMPARE(QProcess::splitCommand(line), QStringList{path});
        QCOMPARE(line.startsWith(QLatin1Char('"')), quoted);
    }

    void runTask_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        const QString done =
            QStringLiteral("message Plumka (планировщик): Резервная копия создана");
        const QString failed = QStringLiteral(
            "message Plumka (планировщик): Задание не удалось выполнить из-за возникшей ошибки");
        // The closing message follows the backup call, since its wording depends on the backup's
        // answer.
        QTest::newRow("0 backup") << 0 << "" << QStringList{"backup", done};
        QTest::newRow("1 message")
            << 1 << "Текст" << QStringList{"message Plumka (сообщение планировщика): Текст"};
        QTest::newRow("1 empty message")
            << 1 << "" << QStringList{"message Plumka (сообщение планировщика): "};
        QTest::newRow("2 quit") << 2 << "" << QStringList{"exit"};
        QTest::newRow("3 program")
            << 3 << "/usr/bin/xterm" << QStringList{"start [/usr/bin/xterm]"};
        // Double quotes group words; three of them make a literal quote.
        QTest::newRow("3 quoted words")
            << 3 << R"("/opt/my app/run" -x "a b" "say """hi""" now")"
            << QStringList{R"(start [/opt/my app/run] [-x] [a b] [say "hi" now])"};
        // The line is only split at blanks: the semicolon stays on "/tmp/x;", $HOME is not
        // expanded, and "rm" is just another argument to touch.
        QTest::newRow("3 nothing for a shell")
            << 3 << "touch /tmp/x; rm -rf $HOME `id` | cat"
            << QStringList{"start [touch] [/tmp/x;] [rm] [-rf] [$HOME] [`id`] [|] [cat]"};
        // Blanks alone split into no words, so there is no program to start: the failure is
        // reported without any start call.
        QTest::newRow("3 empty command") << 3 << "   " << QStringList{failed};
        QTest::newRow("4 restore") << 4 << "" << QStringList{"restore"};
        // Saving comes before the request to the session, and leaving the program comes last;
        // types 5 to 7 differ only in the flags passed.
        QTest::newRow("5 power off") << 5 << "" << QStringList{"save", "shutdown 8", "exit"};
        QTest::newRow("6 restart") << 6 << "" << QStringList{"save", "shutdown 2", "exit"};
        QTest::newRow("7 log off") << 7 << "" << QStringList{"save", "shutdown 0", "exit"};
        // A type outside 0 to 7 does nothing at all, not even a failure message.
        QTest::newRow("-1 deleted") << -1 << "Текст" << QStringList{};
        QTest::newRow("8 unknown") << 8 << "Текст" << QStringList{};
    }
    void runTask()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        // Date and time are left empty because RunTask doesn't check whether the task is due; that
        // is the scheduler's part.
        ScheduledTask t = task("", "", type);
        t.Text = text;
        FakeTaskActions actions;
        RunTask(t, actions);
        QCOMPARE(actions.calls, calls);
    }

    void runTaskFailures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("calls");
        const QString failed = QStringLiteral(
            "message Plumka (планировщик): Задание не удалось выполнить из-за возникшей ошибки");
        // The failure text replaces the success text, so there is still a single message after the
        // failed call.
        QTest::newRow("backup not written") << 0 << QStringList{"backup", failed};
        QTest::newRow("program not started") << 3 << QStringList{"start [nosuch]", failed};
        QTest::newRow("restore failed") << 4 << QStringList{"restore", failed};
        // The session refusing still ends the program, its page and settings saved.
        QTest::newRow("power off refused") << 5 << QStringList{"save", "shutdown 8", "exit"};
    }
    void runTaskFailures()
    {
        QFETCH(int, type);
        QFETCH(QStringList, calls);
        ScheduledTask t = task("", "", type);
        t.Text = QStringLiteral("nosuch");
        FakeTaskActions actions;
        // All these answers fail together, as each type meets only its own. Saving still works,
        // which is why type 5 gets as far as the session.
        actions.backupWorks = actions.startWorks = actions.restoreWorks = false;
        actions.sessionAccepts = false;
        RunTask(t, actions);
        QCOMPARE(actions.calls, calls);
    }

    // A page or settings file that cannot be saved keeps the program and the session.
    void shutDownWithFailedSave()
    {
        FakeTaskActions actions;
        actions.saveWorks = false;
        // The result is false and the list ends at "save": neither the session request nor the
        // exit may follow a failed save.
        QVERIFY(!ShutDownWindows(8, actions));
        QCOMPARE(actions.calls, QStringList{"save"});
    }

    // Fifty ticks in the due second, two of them in the same millisecond: one run.
    void oncePerDueSecond()
    {
        start(task("15.12.2026", "14:30:00", 1, 1), at(14, 29, 59, 900));
        // Ticks at 0, 20 and so on up to 980 ms; the line after the loop repeats 980.
        for (int ms = 0; ms < 1000; ms += 20)
            tickAt(at(14, 30, 0, ms));
        tickAt(at(14, 30, 0, 980));
        QCOMPARE(m_actions.calls, QStringList{oneMessage});
        // The first tick of the next second must not pick up 14:30:00 again as a missed one.
        tickAt(at(14, 30, 1, 3));
        QCOMPARE(m_actions.calls.size(), 1);
    }

    // The message box's own event loop lets the tick come again during the action.
    void tickDuringTheAction()
    {
        start(task("15.12.2026", "14:30:00"), at(14, 29, 59));
        m_actions.duringMessage = [this] {
            m_actions.duringMessage = nullptr;
            tickAt(at(14, 30, 0, 400));
        };
        // The nested tick, 398 ms later by the clock, comes while this one is still inside
        // showMessage. The second must therefore count as done before its action starts; marked
        // afterwards, it would give two messages.
        tickAt(at(14, 30, 0, 2));
        QCOMPARE(m_actions.calls, QStringList{oneMessage});
    }

    void missedSeconds_data()
    {
        QTest::addColumn<QDateTime>("lastTick");
        QTest::addColumn<QDateTime>("nextTick");
        QTest::addColumn<int>("runs");
        QTest::newRow("busy machine, 7 s late") << at(14, 29, 58) << at(14, 30, 5) << 1;
        // The due second is 240 s old at the next tick and must still run, so catchUpSeconds has
        // to stay above 240.
        QTest::newRow("suspended 9 minutes") << at(14, 25, 0) << at(14, 34, 0) << 1;
        // The limit is exclusive: a due second catchUpSeconds - 1 old still runs, one exactly
        // catchUpSeconds old is dropped.
        QTest::newRow("due second just inside the window")
            << at(14, 20, 0) << at(14, 30, 0).addSecs(Scheduler::catchUpSeconds - 1) << 1;
        QTest::newRow("due second just outside the window")
            << at(14, 20, 0) << at(14, 30, 0).addSecs(Scheduler::catchUpSeconds) << 0;
        // The due second lies in the gap but is 23 h 59 min old, far outside the window.
        QTest::newRow("clock set forward a day")
            << at(14, 29, 0) << at(14, 29, 0, 0, QDate(2026, 12, 16)) << 0;
        QTest::newRow("gap ends before the due second") << at(14, 0, 0) << at(14, 29, 59) << 0;
    }
    void missedSeconds()
    {
        QFETCH(QDateTime, lastTick);
        QFETCH(QDateTime, nextTick);
        QFETCH(int, runs);
        // Defined a second before the first tick, so that tick, not the definition, sets where the
        // gap begins.
        start(task("15.12.2026", "14:30:00"), lastTick.addSecs(-1));
        tickAt(lastTick);
        tickAt(nextTick);
        QCOMPARE(m_actions.calls.size(), runs);
    }

    void clockSetBack()
    {
        start(task("15.12.2026", "14:30:00", 1, 1), at(14, 29, 59));
        tickAt(at(14, 30, 0, 1));
        // Set back ten seconds: the due second comes round again and is not run again.
        for (int s = 50; s < 60; ++s)
            tickAt(at(14, 29, s, 1));
        // 14:30:00 is reached a second time. Knowing the last tick isn't enough here, since that
        // has moved back to 14:29:59; the second already run has to be remembered too.
        tickAt(at(14, 30, 0, 1));
        tickAt(at(14, 30, 1, 1));
        QCOMPARE(m_actions.calls.size(), 1);
        // Set back past a due second not yet run: it runs when it comes.
        m_scheduler->setTask(task("15.12.2026", "14:29:55"));
        // This tick takes the scheduler back with the clock. If it went on counting from 14:30:01,
        // it would pass over 14:29:55.
        tickAt(at(14, 29, 50));
        tickAt(at(14, 29, 55));
        QCOMPARE(m_actions.calls.size(), 2);
        // With the date ignored, the next day's due second runs again.
        start(task("15.12.2026", "14:30:00", 1, 1), at(14, 29, 59));
        tickAt(at(14, 30, 0));
        // Almost a day after the last tick, yet one second short of the due time, so nothing runs
        // here. The next tick does run: what is remembered as done must include the day, not just
        // 14:30:00.
        tickAt(at(14, 29, 59, 0, QDate(2026, 12, 16)));
        tickAt(at(14, 30, 0, 0, QDate(2026, 12, 16)));
        QCOMPARE(m_actions.calls.size(), 2);
    }

    // Seconds before the task was defined or the scheduler switched on are not run.
    void noRunFromBeforeActivation()
    {
        start(task("15.12.2026", "14:30:00"), at(14, 30, 1));
        tickAt(at(14, 30, 2));
        QCOMPARE(m_actions.calls.size(), 0);
        start(task("15.12.2026", "14:30:00"), at(14, 29, 0));
        m_scheduler->setEnabled(false);
        tickAt(at(14, 30, 0));
        // The clock moves on before the switch goes back on, so counting resumes at 14:30:01 and
        // the due second that passed while it was off stays unrun.
        m_clock.current = at(14, 30, 1);
        m_scheduler->setEnabled(true);
        tickAt(at(14, 30, 2));
        QCOMPARE(m_actions.calls.size(), 0);
        // The second in which it is switched on counts.
        m_clock.current = at(14, 30, 1);
        // Defined half-way through its own due second. The start is taken as the whole second
        // 14:30:01, so the tick at 14:30:02 still finds it.
        start(task("15.12.2026", "14:30:01"), at(14, 30, 1, 500));
        tickAt(at(14, 30, 2));
        QCOMPARE(m_actions.calls.size(), 1);
    }

    // The tick sleeps while there is nothing to do, and otherwise wakes on the second.
    void timerFollowsTheSecond()
    {
        start(task("15.12.2026", "14:30:00"), at(14, 0, 0, 300));
        QVERIFY(m_scheduler->timer().isActive());
        // From 300 ms it is 700 ms to the next second, plus 2 ms so that the wake falls just after
        // the boundary; a wake before it would still see the old second.
        QCOMPARE(m_scheduler->timer().interval(), 702);
        QCOMPARE(m_scheduler->timer().objectName(), QStringLiteral("TaskTimer"));
        tickAt(at(14, 0, 0, 999));
        // Each tick sets the interval anew from the clock: 1 ms left plus the same 2 ms.
        QCOMPARE(m_scheduler->timer().interval(), 3);
        m_scheduler->setEnabled(false);
        QVERIFY(!m_scheduler->timer().isActive());
        m_scheduler->setEnabled(true);
        QVERIFY(m_scheduler->timer().isActive());
        // A deleted task stops the timer even though the scheduler is switched on.
        m_scheduler->setTask(ScheduledTask::deleted());
        QVERIFY(!m_scheduler->timer().isActive());
    }

    // Run-now ignores the switch and the name; after "Удалить" it does nothing.
    void runNow()
    {
        // A task still being defined is a backup by default, as the recorded calls show.
        start(ScheduledTask::beingDefined(), at(14, 0, 0));
        m_scheduler->setEnabled(false);
        m_scheduler->RunTask();
        QCOMPARE(m_actions.calls,
                 (QStringList{"backup", "message Plumka (планировщик): Резервная копия создана"}));
        m_scheduler->setTask(ScheduledTask::deleted());
        m_scheduler->RunTask();
        // The two entries are those of the first run; the deleted task adds none.
        QCOMPARE(m_actions.calls.size(), 2);
    }
};

// No window is opened, so a core application is enough; the scheduler's timer needs one to start.
QTEST_GUILESS_MAIN(TestScheduler)
#include "tst_scheduler.moc"
