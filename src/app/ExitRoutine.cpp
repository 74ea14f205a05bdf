#include "app/ExitRoutine.h"

#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/SettingsText.h"
#include "app/SettingsWriter.h"
#include "pages/PageController.h"
#include "platform/FileAccess.h"
#include "platform/Messages.h"
#include "platform/SafeSave.h"
#include "platform/SaveReason.h"

ExitRoutine::ExitRoutine(Session *session, PageController *pages, SettingsApplier *applier,
                         Messages *messages)
    : m_session(session), m_pages(pages), m_applier(applier), m_messages(messages)
{
}

bool ExitRoutine::saveCurrentPage()
{
    // A page that never reached the text window is not overwritten: the store keeps text
    // typed over it on a new page, and an untouched window saves nothing.
    if (m_pages->saveCurrentPage())
        return true;
    m_failedPath = m_pages->currentPagePath();
    m_failedError = m_pages->store().lastError();
    return false;
}

QString ExitRoutine::failureMessage() const
{
    return SaveReason::withReason(QStringLiteral("Имя файла указано не верно"), m_failedPath,
                                  m_failedError);
}

bool ExitRoutine::writeSettings()
{
    m_failedPath = m_session->settingsPath();
    if (m_session->settingsRead)
        return SafeSave::write(m_session->settingsPath(),
                               SettingsWriter::bytes(m_applier->collect()), &m_failedError);
    // Settings that were never read are left in their file as they are; only a page made
    // for recovered text becomes the stored page, so the next start shows it.
    if (!m_pages->store().textRecovered())
        return true;
    const auto bytes = FileAccess::read(m_session->settingsPath(), SettingsText::maxFileBytes);
    if (!bytes)
        return true;
    QStringList lines = SettingsText::lines(*bytes);
    if (lines.size() != SettingsText::lineCount)
        return true;
    lines[14] = QStringLiteral("OpenPage=") + m_pages->currentPagePath();
    return SafeSave::write(m_session->settingsPath(), SettingsText::encode(lines), &m_failedError);
}

bool ExitRoutine::exitProgram()
{
    if (m_exiting)
        return true;
    if (m_beforeSave)
        m_beforeSave();
    if (!saveCurrentPage() || !writeSettings()) {
        m_messages->error(failureMessage());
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
    // No box may hold up the end of the session.
    m_pages->setQuiet(true);
    saveCurrentPage();
    writeSettings();
    m_pages->setQuiet(false);
}
