#include "FakeTaskActions.h"
#include "controls/DsButton.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "scheduler/ProgramChooser.h"
#include "scheduler/Scheduler.h"
#include "scheduler/SchedulerTab.h"
#include "scheduler/TaskWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Handed to the scheduler in init(), so that the tests do not depend on the locale of the machine
// they run on.
const QLocale ru(QLocale::Russian, QLocale::Russia);

// Sends a press and a release to the middle of the widget, the way a user's click arrives, so a
// disabled widget ignores it.
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Characters one by one: keyClicks cannot send Cyrillic.
void type(QWidget *w, const QString &text)
{
    // The key code says nothing here: the character travels in the event's text, which is what a
    // line edit inserts.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// The sample task shared by the tests. Its date is five days after the clock set in init() and its
// time almost two minutes after, so a stored value cannot be mistaken for one the wizard proposes
// from the clock.
ScheduledTask milk()
{
    ScheduledTask t;
    t.TaskName = QStringLiteral("Молоко");
    t.TaskDate = QStringLiteral("20.12.2026");
    t.TaskTime = QStringLiteral("14:32:00");
    // The type is the row in the wizard's action list, and IgnoreDate 1 is its ticked box;
    // openingWithTask() compares both.
    t.TaskType = 1;
    t.IgnoreDate = 1;
    t.Text = QStringLiteral("Купить молоко");
    return t;
}

// The names the file dialog lists for a folder, once the folder has been read.
QStringList shownNames(QFileDialog *dialog, const QString &folder)
{
    // Rows are read through the proxy, because the filter works there: the file model underneath
    // also holds the names the filter rejects. The dialog must therefore have a proxy model set.
    auto *model = dialog->proxyModel();
    auto *files = qobject_cast<QFileSystemModel *>(model->sourceModel());
    QStringList names;
    // A read that never ends shows as a wrong list where the caller compares the names.
    (void)QTest::qWaitFor([&] {
        // Taken anew at each poll: the folder is read while the event loop runs, and a plain
        // QModelIndex must not be kept across changes of its model.
        const QModelIndex root = model->mapFromSource(files->index(folder));
        names.clear();
        for (int row = 0; row < model->rowCount(root); ++row)
            names << model->index(row, 0, root).data().toString();
        // Four is the length of the shorter list programsFilter() expects: link, others, run.sh
        // and sub. With fewer names the wait runs to its timeout and the last poll's names are
        // returned.
        return names.size() >= 4;
    });
    // Sorted here, so the comparison does not depend on the order in which the dialog lists its
    // rows.
    names.sort();
    return names;
}

} // namespace

// The scheduler tab inside a window that stands for the settings dialog.
class TestSchedulerTab : public QObject
{
    Q_OBJECT
private:
    // The tab and its scheduler get pointers to these three fakes. Members are destroyed in
    // reverse order, so declaring them before m_dialog keeps them alive longer than their users.
    FakeClock m_clock;
    RecordedMessages m_messages;
    FakeTaskActions m_actions;
    std::unique_ptr<QWidget> m_dialog;
    // Owned by m_dialog as its child, so the pointer is stale between cleanup() and the next
    // init().
    SchedulerTab *m_tab = nullptr;

    Scheduler *scheduler() const { return m_tab->scheduler(); }
    // Opens the wizard by the tab's button, which works only while the dialog is enabled. The
    // pointer is good until "Отмена", the close button or "Удалить": after these the tab has no
    // wizard and returns null.
    TaskWizard *openWizard()
    {
        click(m_tab->bAddTask);
        return m_tab->wizard();
    }

private slots:
    void init()
    {
        // The wizard proposes this moment as the date and time of a new task, so the tests can
        // name both exactly.
        m_clock.current = QDateTime(QDate(2026, 12, 15), QTime(14, 30, 5));
        m_messages.shown.clear();
        // Assigned over the old object: the calls of the previous test are dropped while the
        // address given to the scheduler stays that of the member.
        m_actions = FakeTaskActions();
        m_dialog = std::make_unique<QWidget>();
        m_tab = new SchedulerTab(m_dialog.get());
        m_tab->setMessages(&m_messages);
        scheduler()->setLocale(ru);
        scheduler()->setClock(&m_clock);
        scheduler()->setActions(&m_actions);
        // Shown last, when the fakes are in place; clicks and the minimise and hide steps need a
        // window on screen.
        m_dialog->show();
    }
    void cleanup() { m_dialog.reset(); }

    void captions()
    {
        QCOMPARE(m_tab->cTaskOn->text(), QStringLiteral("Планировщик включен"));
        QVERIFY(m_tab->cTaskOn->isChecked());
        // The four blanks at the end belong to the caption and are compared too.
        QCOMPARE(m_tab->bAddTask->caption(), QStringLiteral("Изменить...    "));
        QCOMPARE(m_tab->dKillTask->caption(), QStringLiteral("Удалить"));
        QCOMPARE(m_tab->Label15->text(), QStringLiteral("Запустить задание сейчас"));
        QCOMPARE(m_tab->Label15->toolTip(),
                 QStringLiteral(
                     "Немедленное выполнения задания, работает и при выключеном планировщике"));
        QStringList labels;
        // These captions are looked for by text among all labels of the frame, so a further label
        // there does not fail the test.
        for (QLabel *l : m_tab->taskFrame->findChildren<QLabel *>())
            labels << l->text();
        for (const char *caption : {"Текущее задание:", "Имя:", "Дата:", "Время:"})
            QVERIFY2(labels.contains(QString::fromUtf8(caption)), caption);
        // The label that runs the task must stay outside the frame: switching the scheduler off
        // disables the frame, and running by hand has to work even then, as switchAndRunNow()
        // checks.
        QVERIFY(!m_tab->taskFrame->isAncestorOf(m_tab->Label15));
        QVERIFY(m_tab->lTaskName->isReadOnly());
        QCOMPARE(m_tab->lTaskName->text(), QStringLiteral("Нет задания"));
    }

    void openingWithNoTask()
    {
        TaskWizard *w = openWizard();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("TaskWizard"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Планировщик: Создание задания"));
        QVERIFY(!m_dialog->isEnabled());
        // The dialog is blocked by being disabled, and the wizard it opened must not be disabled
        // along with it.
        QVERIFY(w->isEnabled());
        QCOMPARE(w->tTName->text(), QString());
        QCOMPARE(w->tParam->text(), QString());
        // No action is chosen at first, so "Готово" refuses until the user picks one of the rows 0
        // to 7.
        QCOMPARE(w->TaskType->currentIndex(), -1);
        QCOMPARE(w->TaskType->count(), 8);
        QCOMPARE(w->TaskType->itemText(4), QStringLiteral("Вывести из трея на экран"));
        QVERIFY(!w->IgnorDate->isChecked());
        QCOMPARE(w->TaskTime->text(), QStringLiteral("14:30:05"));
        QCOMPARE(w->TaskDate->date(), QDate(2026, 12, 15));
        QVERIFY(w->TaskDate->calendarPopup());
        QCOMPARE(w->showFiles->toolTip(), QStringLiteral("Выбрать программу..."));
        // The record is reset for the task being defined.
        QCOMPARE(scheduler()->task(), ScheduledTask::beingDefined());
        // The tab shows the reset at once, while the wizard is still open.
        QCOMPARE(m_tab->TaskDat->text(), QString());
    }

    void doneStoresTheTask()
    {
        TaskWizard *w = openWizard();
        type(w->tTName, QStringLiteral("Молоко"));
        w->TaskType->setCurrentIndex(1);
        w->TaskDate->setDate(QDate(2026, 12, 20));
        w->TaskTime->setText(QStringLiteral("14:32:00"));
        w->IgnorDate->setChecked(true);
        // An empty message is accepted.
        click(w->bNext);
        // The parameter box was never filled, so the expected record is milk() without its Text.
        // The date goes in as QDate(2026, 12, 20) and has to be stored as the text 20.12.2026.
        ScheduledTask expected = milk();
        expected.Text.clear();
        QCOMPARE(scheduler()->task(), expected);
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(m_dialog->isEnabled());
        QCOMPARE(m_tab->lTaskName->text(), QStringLiteral("Молоко"));
        QCOMPARE(m_tab->TaskDat->text(), QStringLiteral("20.12.2026"));
        QCOMPARE(m_tab->TaskTim->text(), QStringLiteral("14:32:00"));
        // Hidden, not discarded: the next opening finds the same window.
        QCOMPARE(openWizard(), w);
    }

    // Each row leaves out one of the three required entries and keeps the other two valid, so a
    // refusal can only be due to the one left out.
    void missingEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("type");
        QTest::newRow("no name") << ""
                                 << "14:32:00" << 1;
        QTest::newRow("no time") << "Молоко"
                                 << "" << 1;
        QTest::newRow("no action") << "Молоко"
                                   << "14:32:00" << -1;
    }
    void missingEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, time);
        QFETCH(int, type);
        TaskWizard *w = openWizard();
        w->tTName->setText(name);
        w->TaskTime->setText(time);
        w->TaskType->setCurrentIndex(type);
        click(w->bNext);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Введите все необходимые данные"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Plumka"));
        QCOMPARE(m_messages.shown[0].icon, Messages::Warning);
        // A refused "Готово" stores nothing: the record is still the one reset on opening, and the
        // wizard stays up with the dialog blocked so that the entry can be completed.
        QCOMPARE(scheduler()->task(), ScheduledTask::beingDefined());
        QVERIFY(w->isVisible());
        QVERIFY(!m_dialog->isEnabled());
    }

    void openingWithTask()
    {
        scheduler()->setTask(milk());
        TaskWizard *w = openWizard();
        QCOMPARE(w->tTName->text(), QStringLiteral("Молоко"));
        QCOMPARE(w->TaskDate->date(), QDate(2026, 12, 20));
        QCOMPARE(w->TaskTime->text(), QStringLiteral("14:32:00"));
        QCOMPARE(w->TaskType->currentIndex(), 1);
        QVERIFY(w->IgnorDate->isChecked());
        QCOMPARE(w->tParam->text(), QStringLiteral("Купить молоко"));
        // With no edit in between, the same record must come back: filling the fields and reading
        // them out again loses nothing.
        click(w->bNext);
        QCOMPARE(scheduler()->task(), milk());
        // A stored date that names no date leaves today; a type out of range none.
        ScheduledTask odd = milk();
        odd.TaskDate = QStringLiteral("0");
        odd.TaskType = -1;
        scheduler()->setTask(odd);
        // "Готово" only hid the window, and its date box still held 20.12.2026. Finding 15.12.2026
        // there shows that each opening fills the fields anew, with the clock's day where the
        // record has none.
        w = openWizard();
        QCOMPARE(w->TaskDate->date(), QDate(2026, 12, 15));
        QCOMPARE(w->TaskType->currentIndex(), -1);
    }

    void timeBoxKeys()
    {
        TaskWizard *w = openWizard();
        w->TaskTime->clear();
        // Digits, the colon and the point get through, everything else is dropped: of these eleven
        // characters a, the minus, ж and the blank go, which leaves 14:30.5.
        type(w->TaskTime, QStringLiteral("1a-4:3ж0.5 "));
        QCOMPARE(w->TaskTime->text(), QStringLiteral("14:30.5"));
        // Editing keys carry no allowed character, yet the filter must let them through.
        QTest::keyClick(w->TaskTime, Qt::Key_Backspace);
        QCOMPARE(w->TaskTime->text(), QStringLiteral("14:30."));
        // Pasted text passes the same rule.
        w->TaskTime->clear();
        // insert() offers the whole text at once, so a single bad character refuses all of it: the
        // box stays empty and does not keep 12:00.
        w->TaskTime->insert(QStringLiteral("12:00 pm"));
        QCOMPARE(w->TaskTime->text(), QString());
    }

    void cancelAndCloseDiscard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Отмена") << QStringLiteral("cancel");
        QTest::newRow("close button") << QStringLiteral("close");
        QTest::newRow("Escape in the name") << QStringLiteral("tTName");
        QTest::newRow("Escape in the action list") << QStringLiteral("TaskType");
        QTest::newRow("Escape in the date") << QStringLiteral("TaskDate");
        QTest::newRow("Escape on Готово") << QStringLiteral("bNext");
    }
    void cancelAndCloseDiscard()
    {
        QFETCH(QString, how);
        TaskWizard *w = openWizard();
        QPointer<TaskWizard> watch(w);
        w->tTName->setText(QStringLiteral("Черновик"));
        if (how == QLatin1String("close"))
            w->close();
        else if (how == QLatin1String("cancel"))
            click(w->bCancel);
        else
            QTest::keyClick(w->findChild<QWidget *>(how), Qt::Key_Escape);
        QVERIFY(m_dialog->isEnabled());
        QVERIFY(!m_tab->wizard());
        QTRY_VERIFY(!watch);
        // The record keeps the reset of the opening with no task.
        QCOMPARE(scheduler()->task(), ScheduledTask::beingDefined());
        QCOMPARE(openWizard()->tTName->text(), QString());
    }

    void deleteClearsTaskAndWizard()
    {
        scheduler()->setTask(milk());
        TaskWizard *w = openWizard();
        click(w->bNext);
        // The wizard is hidden but still kept by the tab here, so deleting the task has to drop it
        // as well; otherwise the next opening would find the old window.
        click(m_tab->dKillTask);
        QCOMPARE(scheduler()->task(), ScheduledTask::deleted());
        QCOMPARE(m_tab->lTaskName->text(), QStringLiteral("Нет задания"));
        QCOMPARE(m_tab->TaskDat->text(), QString());
        QCOMPARE(m_tab->TaskTim->text(), QString());
        QVERIFY(!m_tab->wizard());
        // With the task deleted there is nothing to run, and the click must not reach the actions.
        click(m_tab->Label15);
        QVERIFY(m_actions.calls.isEmpty());
    }

    void switchAndRunNow()
    {
        scheduler()->setTask(milk());
        click(m_tab->cTaskOn);
        QVERIFY(!scheduler()->enabled());
        QVERIFY(!m_tab->taskFrame->isEnabled());
        QVERIFY(m_tab->Label15->isEnabled());
        // The scheduler is off at this point: the switch stops the timed run, not the run by hand.
        click(m_tab->Label15);
        // The fake notes a call as one line: the kind of action, the window title, and the task's
        // Text after the colon.
        QCOMPARE(m_actions.calls,
                 QStringList{"message Plumka (сообщение планировщика): Купить молоко"});
        click(m_tab->cTaskOn);
        QVERIFY(scheduler()->enabled());
        QVERIFY(m_tab->taskFrame->isEnabled());
    }

    void settingsLines()
    {
        SettingsValues in;
        milk().toSettings(in);
        // The task and the switch are separate: milk() gives the task's lines, and the switch is
        // set by hand to the value that differs from the tab's initial state.
        in.taskEnabled = 0;
        m_tab->applySettings(in, true);
        QVERIFY(!m_tab->cTaskOn->isChecked());
        QCOMPARE(m_tab->TaskTim->text(), QStringLiteral("14:32:00"));
        SettingsValues out;
        m_tab->collectSettings(out);
        QCOMPARE(ScheduledTask::fromSettings(out), milk());
        QCOMPARE(out.taskEnabled, 0);
        // A file read only in part leaves the switch as it was.
        m_tab->cTaskOn->setChecked(true);
        // The values still say taskEnabled 0, so a switch that stays on proves that this value was
        // not applied.
        m_tab->applySettings(in, false);
        QVERIFY(m_tab->cTaskOn->isChecked());
    }

    void chooser()
    {
        TaskWizard *w = openWizard();
        w->tParam->setText(QStringLiteral("/bin/old"));
        // Not empty at first, so finding it empty later also proves that the chooser was called.
        QString proposed = QStringLiteral("unset");
        // Empty means that the user cancelled. The chooser below captures it by reference, so each
        // click uses the answer set just before it.
        std::optional<QString> answer;
        // Replaces the file dialog and changes the box while the choice is pending. A cancelled
        // choice must put /bin/old back, and a made one must overwrite the change.
        w->setChooser([&](QWidget *, const QString &p) {
            proposed = p;
            w->tParam->setText(QStringLiteral("typed meanwhile"));
            return answer;
        });
        click(w->showFiles);
        QCOMPARE(w->tParam->text(), QStringLiteral("/bin/old"));
        QCOMPARE(proposed, QString());
        answer = QStringLiteral("/usr/bin/xterm");
        click(w->showFiles);
        QCOMPARE(w->tParam->text(), QStringLiteral("/usr/bin/xterm"));
        // A path with a blank is written as the run-time split reads it back whole.
        answer = QStringLiteral("/home/u/my progs/run.sh");
        click(w->showFiles);
        // Quotes are added only where a blank would split the path; /usr/bin/xterm above went in
        // bare.
        QCOMPARE(w->tParam->text(), QStringLiteral("\"/home/u/my progs/run.sh\""));
    }

    // The settings dialog waits for the wizard only while the wizard is on screen: every
    // way the wizard leaves the screen gives the dialog back.
    void dialogFollowsWizard_data()
    {
        // Each row gives the steps in order and whether the dialog is enabled after the last one.
        // Longer rows build on shorter ones, so the states in between have rows of their own.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("open") << QStringList{"open"} << false;
        QTest::newRow("hidden with the program") << QStringList{"open", "hide"} << true;
        QTest::newRow("shown again") << QStringList{"open", "hide", "show"} << false;
        // The tray menu's restore brings the dialog back and leaves the wizard hidden.
        QTest::newRow("dialog back alone")
            << QStringList{"open", "hide", "hideDialog", "showDialog"} << true;
        QTest::newRow("minimised") << QStringList{"open", "minimise"} << true;
        QTest::newRow("minimised, restored") << QStringList{"open", "minimise", "restore"} << false;
        QTest::newRow("Готово") << QStringList{"open", "done"} << true;
        QTest::newRow("opened after Готово") << QStringList{"open", "done", "open"} << false;
        QTest::newRow("Отмена") << QStringList{"open", "cancel"} << true;
        QTest::newRow("close button") << QStringList{"open", "close"} << true;
        // "Удалить" can be clicked here because hiding the wizard has already enabled the dialog
        // again.
        QTest::newRow("Удалить while hidden") << QStringList{"open", "hide", "delete"} << true;
    }
    void dialogFollowsWizard()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        // A complete task, so that the "done" steps pass the check for missing entries and the
        // wizard really closes.
        scheduler()->setTask(milk());
        for (const QString &step : steps) {
            // Asked for again at each step, since cancel, close and delete leave the tab without a
            // wizard. It is null before the first opening, which is why every row begins with
            // "open".
            TaskWizard *w = m_tab->wizard();
            if (step == "open")
                openWizard();
            else if (step == "hide")
                w->hide();
            else if (step == "show")
                w->show();
            else if (step == "hideDialog")
                m_dialog->hide();
            else if (step == "showDialog")
                m_dialog->show();
            else if (step == "minimise")
                w->setWindowState(Qt::WindowMinimized);
            else if (step == "restore")
                w->setWindowState(Qt::WindowNoState);
            else if (step == "done")
                click(w->bNext);
            else if (step == "cancel")
                click(w->bCancel);
            else if (step == "close")
                w->close();
            else if (step == "delete")
                click(m_tab->dKillTask);
        }
        QCOMPARE(m_dialog->isEnabled(), enabled);
    }

    void programsFilter()
    {
        QTemporaryDir dir;
        // A failed QVERIFY returns from the lambda only: the failure is recorded and the test
        // function goes on.
        auto make = [&](const QString &name, QFile::Permissions p) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(f.setPermissions(p));
        };
        make(QStringLiteral("run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Only others may execute this one: an execute bit for anybody makes a file a program,
        // even if the owner could not start it.
        make(QStringLiteral("others"), QFile::ReadOwner | QFile::ExeOther);
        make(QStringLiteral("notes.txt"), QFile::ReadOwner | QFile::WriteOwner);
        // A link is judged by its target, and a folder passes although it is no program, so that
        // the user can still walk through folders with the filter on.
        QVERIFY(QFile::link(dir.filePath("run.sh"), dir.filePath("link")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(ProgramChooser::isProgram(QFileInfo(dir.filePath("run.sh"))));
        QVERIFY(ProgramChooser::isProgram(QFileInfo(dir.filePath("others"))));
        QVERIFY(ProgramChooser::isProgram(QFileInfo(dir.filePath("link"))));
        QVERIFY(ProgramChooser::isProgram(QFileInfo(dir.filePath("sub"))));
        QVERIFY(!ProgramChooser::isProgram(QFileInfo(dir.filePath("notes.txt"))));
        QVERIFY(!ProgramChooser::isProgram(QFileInfo(dir.filePath("missing"))));

        // The dialog itself: the programs filter first, then every file.
        QStringList shownByPrograms, shownByAll, shownAgain;
        // choose() does not return while its dialog is open, so the checks are queued first and
        // run inside the dialog's event loop. The lists are carried out in the captured variables
        // and compared after the dialog has gone.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("cdFilesShow"));
            QCOMPARE(dialog->nameFilters().size(), 2);
            shownByPrograms = shownNames(dialog, dir.path());
            // The user picks the other filter in the list, and then the first again.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QCOMPARE(types->itemText(0), QStringLiteral("Все программы"));
            QTest::keyClick(types, Qt::Key_Down);
            shownByAll = shownNames(dialog, dir.path());
            QTest::keyClick(types, Qt::Key_Up);
            shownAgain = shownNames(dialog, dir.path());
            dialog->reject();
        });
        // Blocks until the lambda above rejects the dialog, which counts as no choice.
        QVERIFY(!ProgramChooser::choose(nullptr, QString(), dir.path()));
        QCOMPARE(shownByPrograms, (QStringList{"link", "others", "run.sh", "sub"}));
        // The second filter adds just notes.txt, and going back to the first must take it out
        // again.
        QCOMPARE(shownByAll, (QStringList{"link", "notes.txt", "others", "run.sh", "sub"}));
        QCOMPARE(shownAgain, shownByPrograms);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated .moc has to be included below
// it.
QTEST_MAIN(TestSchedulerTab)
#include "tst_schedulertab.moc"
