#pragma once

#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskTexts.h"

#include <QObject>
#include <QTimer>

class Clock;
class TaskActions;

// Keeps the one task and runs it when it is due. The tick wakes once a second, just
// after the second turns, and only while the scheduler is on and a task is defined.
//
// What it guarantees, with the wall clock read through the injected clock:
// - a due second runs the task exactly once, however often the tick comes in it;
// - seconds the tick did not see (a busy machine, a suspend, the clock set forward) are
//   examined when it next comes, back to catchUpSeconds before now: a due second among
//   them runs the task once, late; one further back is not run;
// - the clock set back replays seconds already seen: each local date and time runs the
//   task at most once, so a replayed due second (or a repeated hour when summer time
//   ends) does not run it again; seconds before the task was defined, the scheduler
//   switched on or the program started are never examined.
class Scheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int catchUpSeconds = 600;

    explicit Scheduler(QObject *parent = nullptr);

    void setClock(const Clock *clock);
    const Clock *clock() const { return m_clock; }
    void setLocale(const QLocale &locale) { m_texts = TaskTexts(locale); }
    const TaskTexts &texts() const { return m_texts; }
    void setActions(TaskActions *actions) { m_actions = actions; }

    const ScheduledTask &task() const { return m_task; }
    void setTask(const ScheduledTask &task);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Runs the task's action now, whether the scheduler is on or not.
    void RunTask();

    // The tick: examines the seconds since the last tick and runs a due task.
    void tick();
    const QTimer &timer() const { return m_timer; }

signals:
    void taskChanged();
    void enabledChanged(bool on);

private:
    bool active() const { return m_enabled && m_task.defined(); }
    void restart();
    void scheduleNext(const QDateTime &now);

    const Clock *m_clock;
    TaskTexts m_texts;
    TaskActions *m_actions = nullptr;
    ScheduledTask m_task;
    bool m_enabled = true;
    QTimer m_timer;
    // The last second examined, as seconds since the epoch.
    qint64 m_examined = 0;
    // The local date and time text of the last run, so that no second runs twice.
    QString m_lastRun;
};
