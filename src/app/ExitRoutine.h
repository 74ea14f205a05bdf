#pragma once

#include <QString>
#include <functional>

class Messages;
class PageController;
class SettingsApplier;
struct Session;

// The common way out: save the current page, write the settings file, end the run.
// When a save fails the user is told and the program stays open as it was.
class ExitRoutine
{
public:
    ExitRoutine(Session *session, PageController *pages, SettingsApplier *applier,
                Messages *messages);

    // Runs after the page and settings are saved, to end the event loop.
    void setQuit(std::function<void()> quit) { m_quit = std::move(quit); }
    // Runs first on every way out, before anything is saved.
    void setBeforeSave(std::function<void()> before) { m_beforeSave = std::move(before); }

    bool saveCurrentPage();
    // False with the system's reason in `reason` when the file could not be written.
    bool writeSettings(QString *reason = nullptr);
    // An exit path: page, settings, end. False (with the message shown) when a save failed.
    bool exitProgram();
    // Saves what can be saved without asking anything: the session is ending.
    void saveForSessionEnd();
    bool exiting() const { return m_exiting; }
    // The message for the last failed save: the common text, and under it why the system
    // refused (no space, read-only, no permission) when that is known.
    QString failureMessage() const;

private:
    Session *m_session;
    PageController *m_pages;
    SettingsApplier *m_applier;
    Messages *m_messages;
    std::function<void()> m_quit;
    std::function<void()> m_beforeSave;
    bool m_exiting = false;
    QString m_failedPath;
    QString m_failedError;
};
