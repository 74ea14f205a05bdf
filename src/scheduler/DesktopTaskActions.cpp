/*
 * Carries out a task's actions by handing them to the hooks, the message box, a new process or the
 * session. An unset hook or a null `power` makes the actions that return a result fail and the
 * others do nothing, while `messages` must be given.
 */
#include "scheduler/DesktopTaskActions.h"

#include "platform/Messages.h"
#include "platform/SessionPower.h"

#include <QProcess>

DesktopTaskActions::DesktopTaskActions(Messages *messages, SessionPower *power, Hooks hooks)
    : m_messages(messages), m_power(power), m_hooks(std::move(hooks))
{
}

bool DesktopTaskActions::backupCurrentPage()
{
    return m_hooks.backupCurrentPage && m_hooks.backupCurrentPage();
}

void DesktopTaskActions::showMessage(const QString &title, const QString &text)
{
    m_messages->show(Messages::Information, title, text);
}

// Started normally: a window shown minimised and active has no meaning that every
// desktop honours, and the started program decides its own window.
bool DesktopTaskActions::startProgram(const QString &program, const QStringList &arguments)
{
    // True means only that the program was started; it runs on by itself and its exit code is not
    // seen.
    return QProcess::startDetached(program, arguments);
}

bool DesktopTaskActions::restoreFromTray()
{
    return m_hooks.restoreFromTray && m_hooks.restoreFromTray();
}

bool DesktopTaskActions::saveBeforeShutDown()
{
    if (m_hooks.leaveTray)
        m_hooks.leaveTray();
    return m_hooks.saveAll && m_hooks.saveAll();
}

bool DesktopTaskActions::requestShutDown(quint32 flags)
{
    return m_power && m_power->request(flags);
}

void DesktopTaskActions::exitProgram()
{
    // In a shut-down this hook has already run before the save, so it must bear a second call.
    if (m_hooks.leaveTray)
        m_hooks.leaveTray();
    if (m_hooks.exitProgram)
        m_hooks.exitProgram();
}
