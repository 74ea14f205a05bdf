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

#include <QCoreApplication>

namespace {

// The safe save's own reasons in the user's language; the system's come translated.
QString readable(const QString &reason)
{
    static const QList<std::pair<QString, QString>> own = {
        {QStringLiteral("file is read-only"), QCoreApplication::translate("ExitRoutine", "файл только для чтения")},
        {QStringLiteral("not a regular file"), QCoreApplication::translate("ExitRoutine", "это не обычный файл")},
        {QStringLiteral("the file is a link to nothing"), QCoreApplication::translate("ExitRoutine", "ссылка ведёт в никуда")},
        {QStringLiteral("could not replace the file"), QCoreApplication::translate("ExitRoutine", "не удалось заменить файл")},
    };
    for (const auto &[english, russian] : own) {
        if (reason == english)
            return russian;
    }
    return reason.isEmpty() || reason == QStringLiteral("write failed")
               ? QCoreApplication::translate("ExitRoutine", "запись не удалась")
               : reason;
}

} // namespace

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
    return SaveReason::withReason(QCoreApplication::translate("ExitRoutine", "Имя файла указано не верно"), m_failedPath,
                                  m_failedError);
}

bool ExitRoutine::writeSettings(QString *reason)
{
    m_failedPath = m_session->settingsPath();
    QString *out = reason ? reason : &m_failedError;
    if (m_session->settingsRead)
        return SafeSave::write(m_session->settingsPath(),
                               SettingsWriter::bytes(m_applier->collect()), out);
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
    return SafeSave::write(m_session->settingsPath(), SettingsText::encode(lines), out);
}

bool ExitRoutine::exitProgram()
{
    if (m_exiting)
        return true;
    if (m_beforeSave)
        m_beforeSave();
    if (!saveCurrentPage()) {
        m_messages->error(failureMessage());
        return false;
    }
    // The page is safe; a settings file that cannot be written (read-only, a folder the
    // user may not write) must not keep the user from ever quitting.
    QString reason;
    if (!writeSettings(&reason) &&
        !m_messages->ask(QStringLiteral("Plumka"),
                         QCoreApplication::translate("ExitRoutine", "Не удалось записать файл настроек\n%1\n(%2)\n\n"
                                        "Страница сохранена. Выйти без сохранения настроек?")
                             .arg(m_session->settingsPath(), readable(reason))))
        return false;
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
