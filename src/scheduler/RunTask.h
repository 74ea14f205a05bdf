#pragma once

#include "platform/DeferredText.h"

#include <QString>

class TaskActions;
struct ScheduledTask;

namespace SchedulerTexts {
inline const DeferredText schedulerTitle{"RunTask", QT_TRANSLATE_NOOP("RunTask", "Plumka (планировщик)")};
inline const DeferredText messageTitle{"RunTask", QT_TRANSLATE_NOOP("RunTask", "Plumka (сообщение планировщика)")};
inline const DeferredText backupDone{"RunTask", QT_TRANSLATE_NOOP("RunTask", "Резервная копия создана")};
inline const DeferredText taskFailed{
    "RunTask", QT_TRANSLATE_NOOP("RunTask", "Задание не удалось выполнить из-за возникшей ошибки")};
} // namespace SchedulerTexts

// Runs the task's action at once, by its type alone; reports its own failure. Types out
// of range (-1 after deletion) do nothing.
void RunTask(const ScheduledTask &task, TaskActions &actions);

// The command line that starts `program` alone, as the run-time split reads it back: a path
// holding blanks or quotes goes in quotes, with each quote of its own tripled.
QString commandLineFor(const QString &program);

// Log off (0), restart (2) or power off (8): the page and the settings are saved first,
// then the session is asked, then the program ends whatever the session answered.
// True when the session accepted.
bool ShutDownWindows(quint32 flags, TaskActions &actions);
