#pragma once

#include "app/SettingsValues.h"

#include <QString>

// The one scheduled task. The fields carry the names of the settings lines that keep
// them; the name "Нет задания" means that no task is defined.
struct ScheduledTask
{
    static inline const QString noTaskName = QStringLiteral("Нет задания");

    QString TaskName = noTaskName;
    QString TaskDate;
    QString TaskTime;
    qint16 TaskType = -1;
    qint16 IgnoreDate = 0;
    QString Text;

    bool defined() const { return TaskName != noTaskName; }

    // Due when the time text and, unless the date is ignored, the date text are the
    // current ones, character for character: nothing is parsed, so a time stored
    // without seconds never becomes due.
    bool dueAt(const QString &dateText, const QString &timeText) const
    {
        return defined() && TaskTime == timeText && (IgnoreDate == 1 || TaskDate == dateText);
    }

    // The record after "Удалить".
    static ScheduledTask deleted() { return {}; }
    // The record while the wizard defines a new task: run-now then makes a backup.
    static ScheduledTask beingDefined()
    {
        ScheduledTask t;
        t.TaskDate = QStringLiteral("0");
        t.TaskType = 0;
        return t;
    }

    static ScheduledTask fromSettings(const SettingsValues &v)
    {
        return {v.taskName,         v.taskDate,           v.taskTime,
                qint16(v.taskType), qint16(v.ignoreDate), v.taskText};
    }
    void toSettings(SettingsValues &v) const
    {
        v.taskName = TaskName;
        v.taskDate = TaskDate;
        v.taskTime = TaskTime;
        v.taskType = TaskType;
        v.ignoreDate = IgnoreDate;
        v.taskText = Text;
    }

    friend bool operator==(const ScheduledTask &, const ScheduledTask &) = default;
};
