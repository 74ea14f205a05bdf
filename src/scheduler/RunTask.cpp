#include "scheduler/RunTask.h"

#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskActions.h"

#include <QProcess>

#include <algorithm>

namespace {

enum : quint32 { LogOff = 0, Reboot = 2, PowerOff = 8 };

// The command line splits as a shell user expects (quotes group, nothing is expanded)
// and the program starts directly, so no text of the task is ever read by a shell.
bool startCommandLine(const QString &commandLine, TaskActions &actions)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return actions.startProgram(program, words);
}

} // namespace

QString commandLineFor(const QString &program)
{
    const bool plain = std::none_of(program.cbegin(), program.cend(),
                                    [](QChar c) { return c.isSpace() || c == QLatin1Char('"'); });
    if (plain)
        return program;
    QString quoted = program;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void RunTask(const ScheduledTask &task, TaskActions &actions)
{
    bool ok = true;
    switch (task.TaskType) {
    case 0:
        ok = actions.backupCurrentPage();
        if (ok)
            actions.showMessage(SchedulerTexts::schedulerTitle, SchedulerTexts::backupDone);
        break;
    case 1:
        actions.showMessage(SchedulerTexts::messageTitle, task.Text);
        break;
    case 2:
        actions.exitProgram();
        break;
    case 3:
        ok = startCommandLine(task.Text, actions);
        break;
    case 4:
        ok = actions.restoreFromTray();
        break;
    case 5:
        ShutDownWindows(PowerOff, actions);
        break;
    case 6:
        ShutDownWindows(Reboot, actions);
        break;
    case 7:
        ShutDownWindows(LogOff, actions);
        break;
    default:
        break;
    }
    if (!ok)
        actions.showMessage(SchedulerTexts::schedulerTitle, SchedulerTexts::taskFailed);
}

bool ShutDownWindows(quint32 flags, TaskActions &actions)
{
    // Saving first: once the session is asked to end, the program may be stopped at any
    // moment, and a failed save must leave it open with nothing lost.
    if (!actions.saveBeforeShutDown())
        return false;
    const bool accepted = actions.requestShutDown(flags);
    actions.exitProgram();
    return accepted;
}
