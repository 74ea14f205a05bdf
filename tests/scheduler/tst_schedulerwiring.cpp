/*
 * Runs the complete program in a temporary folder, with faked platform services, and judges it by
 * the files on disk, the recorded messages and the power requests. Each test first calls
 * startWith(), which writes a settings file, starts the program on it, turns quitting into a flag
 * and leaves unsaved text in the window. The task is then run by Ctrl+N or RunTask(), or the
 * program is left through its exit routine. Nothing may touch the program or its tab before
 * startWith(), as init() prepares only the folder and the fakes.
 */
#include "app/Program.h"
#include "DefaultSkin.h"
#include "app/SettingsWriter.h"
#include "controls/DsButton.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/SessionPower.h"
#include "scheduler/Scheduler.h"
#include "scheduler/SchedulerTab.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Grants the lock each time, so starting does not depend on another running instance, nor on the
// earlier program in taskLinesWrittenBack().
class FreeLock : public InstanceLock
{
public:
    bool acquire(const QString &) override { return true; }
};

// A file that cannot be opened reads as empty, so a missing file fails the caller's contains()
// check.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The scheduler inside the whole program: the task from the settings file, Ctrl+N, the
// actions on the real page store and the way out, and the task written back at exit.
class TestSchedulerWiring : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    FreeLock m_lock;
    FakeClock m_clock;
    FakeSessionPower m_power;
    // Declared after the folder and the fakes it works with, and so destroyed before them.
    std::unique_ptr<Program> m_program;
    bool m_quit = false;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Looked up at each call, because taskLinesWrittenBack() replaces the program and with it the
    // tab.
    SchedulerTab *tab() const { return m_program->settingsDialog()->schedulerTab; }

    void startWith(int type, const QString &text, int enabled = 1)
    {
        SettingsValues v;
        v.textHeight = QStringLiteral("3000");
        v.textWidth = QStringLiteral("4500");
        v.openPage = path(QStringLiteral("Покупки.rtf"));
        v.taskEnabled = enabled;
        v.taskName = QStringLiteral("Задание");
        // Names no day, and must still come back unchanged when the settings are written at exit.
        v.taskDate = QStringLiteral("0");
        v.taskTime = QStringLiteral("23:59:59");
        v.taskType = type;
        v.ignoreDate = 1;
        v.taskText = text;
        QFile f(path(QStringLiteral("plumka.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written by the program's own writer, so the file has the form that the program itself
        // leaves behind.
        f.write(SettingsWriter::bytes(v));
        f.close();
        m_program = std::make_unique<Program>(
            Program::Platform{&m_desktop, &m_messages, &m_lock, &m_clock, &m_power}, m_dir->path());
        QCOMPARE(m_program->start(), Startup::Running);
        m_quit = false;
        // A real quit would end the test's event loop; the flag only records that the program
        // wanted to leave.
        m_program->exitRoutine().setQuit([this] { m_quit = true; });
        // setPlainText() clears the modified flag, so the flag has to be set after it.
        m_program->textWindow()->text()->setPlainText(QStringLiteral("хлеб, молоко"));
        // As typed: an unedited page is left as its file has it.
        m_program->textWindow()->text()->document()->setModified(true);
    }
    // The key goes to the text widget, so the shortcut takes the whole way from the window to the
    // scheduler.
    void ctrlN()
    {
        QTest::keyClick(m_program->textWindow()->text(), Qt::Key_N, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The new folder is empty, so the skin must be there before startWith() starts the program
        // in it.
        QVERIFY(copyDefaultSkin(m_dir->path()));
        m_messages.shown.clear();
        m_power = FakeSessionPower();
    }
    // The program goes before the next init() replaces the folder it works in.
    void cleanup() { m_program.reset(); }

    // Ctrl+N backs the page up beside it, also with the scheduler switched off.
    void ctrlNBacksUpThePage()
    {
        startWith(0, QString(), 0);
        QVERIFY(!tab()->cTaskOn->isChecked());
        QCOMPARE(tab()->lTaskName->text(), QStringLiteral("Задание"));
        ctrlN();
        // RTF writes Cyrillic letters as \' escapes, so finding one shows that the window's
        // unsaved text reached the backup.
        QVERIFY(readAll(path(QStringLiteral("Покупки.bak"))).contains("\\'"));
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Резервная копия создана"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Plumka (планировщик)"));
        QCOMPARE(m_messages.shown[0].icon, Messages::Information);
    }

    // The session refuses to power off: page and settings are saved and the program ends.
    void powerOffRefused()
    {
        startWith(5, QString());
        m_power.accepts = false;
        m_program->scheduler()->RunTask();
        // Exactly one request: a refusal is not followed by another try.
        QCOMPARE(m_power.requests, QList<quint32>{8});
        QVERIFY(m_quit);
        QVERIFY(readAll(path(QStringLiteral("Покупки.rtf"))).contains("\\'"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A page that cannot be written keeps the program and does not ask the session.
    void logOffWithUnwritablePage()
    {
        startWith(7, QString());
        // Makes the save fail. The call itself fails for a file that does not exist, so the page
        // must be on disk by now.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("Покупки.rtf")), QFile::ReadOwner));
        m_program->scheduler()->RunTask();
        // The page is saved before the session is asked, so a failed save stops the rest: no
        // request and no quit, just the message.
        QVERIFY(m_power.requests.isEmpty());
        QVERIFY(!m_quit);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("Имя файла указано не верно\nФайл доступен только для чтения"));
    }

    void programThatCannotStart()
    {
        startWith(3, QStringLiteral("/nonexistent/program --flag"));
        ctrlN();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("Задание не удалось выполнить из-за возникшей ошибки"));
    }

    // The seven task lines survive a run, a changed task and a deleted one.
    void taskLinesWrittenBack()
    {
        startWith(1, QStringLiteral("Купить молоко"), 0);
        QVERIFY(m_program->exitRoutine().exitProgram());
        QByteArray ini = readAll(path(QStringLiteral("plumka.ini")));
        // Compared as one block, which also fixes the order of the lines, the CRLF line ends and
        // UTF-8.
        QVERIFY(ini.contains(QStringLiteral("[Organizer]\r\nEnabled=0\r\nTaskName=Задание\r\n"
                                            "TaskDate=0\r\nTaskTime=23:59:59\r\nTaskType=1\r\n"
                                            "IgnoreDate=1\r\nText=Купить молоко\r\n")
                                 .toUtf8()));
        // Destroyed first on purpose: assigning the new program directly would build it while the
        // old one still existed on the same folder.
        m_program.reset();
        m_program = std::make_unique<Program>(
            Program::Platform{&m_desktop, &m_messages, &m_lock, &m_clock, &m_power}, m_dir->path());
        QCOMPARE(m_program->start(), Startup::Running);
        // The new program has an exit routine of its own, so its quit has to be replaced again.
        m_program->exitRoutine().setQuit([] {});
        QCOMPARE(m_program->scheduler()->task().Text, QStringLiteral("Купить молоко"));
        // The frame is off with the scheduler: "Удалить" needs the switch on.
        QTest::mouseClick(tab()->dKillTask, Qt::LeftButton);
        // The click met a disabled button, so the task is still there with its type 1.
        QCOMPARE(m_program->scheduler()->task().TaskType, 1);
        tab()->cTaskOn->click();
        QTest::mouseClick(tab()->dKillTask, Qt::LeftButton);
        QVERIFY(m_program->exitRoutine().exitProgram());
        ini = readAll(path(QStringLiteral("plumka.ini")));
        // The deleted record is written out as well, with -1 as its type and empty texts, while
        // Enabled=1 comes from the switch just turned on and not from the task.
        QVERIFY(ini.contains(
            QStringLiteral("Enabled=1\r\nTaskName=Нет задания\r\nTaskDate=\r\nTaskTime=\r\n"
                           "TaskType=-1\r\nIgnoreDate=0\r\nText=\r\n")
                .toUtf8()));
    }
};

QTEST_MAIN(TestSchedulerWiring)
#include "tst_schedulerwiring.moc"
