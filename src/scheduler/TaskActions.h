#pragma once

#include <QString>
#include <QStringList>

// What the task's actions do to the program and the desktop. The program implements it
// over its windows, page store and the session's power services; tests record the calls.
class TaskActions
{
public:
    virtual ~TaskActions() = default;

    // Saves the current page under its backup name; false when that failed.
    virtual bool backupCurrentPage() = 0;
    // An information message box above the program's windows.
    virtual void showMessage(const QString &title, const QString &text) = 0;
    // Starts the program with its arguments without waiting for it and without a shell.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Brings the program back from the notification area.
    virtual bool restoreFromTray() = 0;
    // Saves the page and the settings before the session goes away; false when a save
    // failed (the user has been told and nothing may end).
    virtual bool saveBeforeShutDown() = 0;
    // Asks the session to log off (0), restart (2) or power off (8); false when refused.
    virtual bool requestShutDown(quint32 flags) = 0;
    // The common way out: page, settings, end of the run.
    virtual void exitProgram() = 0;
};
