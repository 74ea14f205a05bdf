#include "app/ExitRoutine.h"

#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/SettingsWriter.h"
#include "pages/PageController.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"

ExitRoutine::ExitRoutine(Session *session, PageController *pages, SettingsApplier *applier,
                         Messages *messages)
    : m_session(session), m_pages(pages), m_applier(applier), m_messages(messages)
{
}

bool ExitRoutine::saveCurrentPage()
{
    // A page that never reached the text window is not overwritten by the empty text:
    // the store declines, and the exit goes on.
    if (!m_pages->store().pageLoaded())
        return true;
    return m_pages->saveCurrentPage();
}

bool ExitRoutine::writeSettings()
{
    // Settings that were never read are left in their file as they are.
    if (!m_session->settingsRead)
        return true;
    return SafeSave::write(m_session->settingsPath(), SettingsWriter::bytes(m_applier->collect()));
}

bool ExitRoutine::exitProgram()
{
    if (m_exiting)
        return true;
    if (m_beforeSave)
        m_beforeSave();
    if (!saveCurrentPage() || !writeSettings()) {
        m_messages->error(QStringLiteral("Имя файла указано не верно"));
        return false;
    }
    m_exiting = true;
    if (m_quit)
        m_quit();
    return true;
}

void ExitRoutine::saveForSessionEnd()
{
    if (m_exiting)
        return;
    if (m_beforeSave)
        m_beforeSave();
    saveCurrentPage();
    writeSettings();
}
