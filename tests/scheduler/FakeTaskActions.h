/*
 * Stands in for the program around the scheduler: a call appends one line of text to a shared
 * list, in call order, and those with an answer return a flag that is preset to success. A test
 * can then compare a whole run with a list of strings.
 */
#pragma once

#include "scheduler/TaskActions.h"

#include <QStringList>
#include <functional>

// Records what the task's actions were asked to do; each answer can be set.
class FakeTaskActions : public TaskActions
{
public:
    QStringList calls;
    bool backupWorks = true;
    bool startWorks = true;
    bool restoreWorks = true;
    bool saveWorks = true;
    bool sessionAccepts = true;
    // Called from inside showMessage once the message is recorded, the way a modal box's event
    // loop would let other work in.
    std::function<void()> duringMessage;

    bool backupCurrentPage() override
    {
        calls << QStringLiteral("backup");
        return backupWorks;
    }
    void showMessage(const QString &title, const QString &text) override
    {
        calls << QStringLiteral("message %1: %2").arg(title, text);
        if (duringMessage)
            duringMessage();
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        // Brackets keep word borders visible: one argument "a b" gives [a b], two give [a] [b].
        calls << QStringLiteral("start [%1]")
                     .arg((QStringList(program) + arguments).join(QStringLiteral("] [")));
        return startWorks;
    }
    bool restoreFromTray() override
    {
        calls << QStringLiteral("restore");
        return restoreWorks;
    }
    bool saveBeforeShutDown() override
    {
        calls << QStringLiteral("save");
        return saveWorks;
    }
    bool requestShutDown(quint32 flags) override
    {
        calls << QStringLiteral("shutdown %1").arg(flags);
        return sessionAccepts;
    }
    void exitProgram() override { calls << QStringLiteral("exit"); }
};
