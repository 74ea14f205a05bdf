#pragma once

#include "scheduler/TaskActions.h"

#include <functional>

class Messages;
class SessionPower;

// The task's actions on this desktop. What belongs to other parts of the program (the
// page store, the way out, the notification area) comes in as hooks the program wires.
class DesktopTaskActions : public TaskActions
{
public:
    struct Hooks
    {
        std::function<bool()> backupCurrentPage;
        // Page and settings; false with the user told when a save failed.
        std::function<bool()> saveAll;
        std::function<void()> exitProgram;
        std::function<bool()> restoreFromTray;
        // Before the program ends from a task: shows the windows recorded when it hid to
        // the notification area and removes the icon, so the settings keep the real mode.
        std::function<void()> leaveTray;
    };

    DesktopTaskActions(Messages *messages, SessionPower *power, Hooks hooks);

    bool backupCurrentPage() override;
    void showMessage(const QString &title, const QString &text) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool restoreFromTray() override;
    bool saveBeforeShutDown() override;
    bool requestShutDown(quint32 flags) override;
    void exitProgram() override;

    Hooks &hooks() { return m_hooks; }

private:
    Messages *m_messages;
    SessionPower *m_power;
    Hooks m_hooks;
};
