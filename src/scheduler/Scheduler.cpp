#include "scheduler/Scheduler.h"

#include "platform/Clock.h"
#include "scheduler/RunTask.h"

#include <algorithm>

namespace {
const SystemClock systemClock;
}

Scheduler::Scheduler(QObject *parent) : QObject(parent), m_clock(&systemClock)
{
    m_timer.setObjectName(QStringLiteral("TaskTimer"));
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Scheduler::tick);
}

void Scheduler::setClock(const Clock *clock)
{
    m_clock = clock;
    restart();
}

void Scheduler::setTask(const ScheduledTask &task)
{
    m_task = task;
    m_lastRun.clear();
    restart();
    emit taskChanged();
}

void Scheduler::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
    emit enabledChanged(on);
}

void Scheduler::RunTask()
{
    if (m_actions)
        ::RunTask(m_task, *m_actions);
}

// Examining starts with the second in which the task became active.
void Scheduler::restart()
{
    const QDateTime now = m_clock->now();
    m_examined = now.toSecsSinceEpoch() - 1;
    scheduleNext(now);
}

void Scheduler::scheduleNext(const QDateTime &now)
{
    if (!active()) {
        m_timer.stop();
        return;
    }
    // Just after the next second begins; a tick that comes early finds nothing new.
    m_timer.start(1000 - now.time().msec() + 2);
}

void Scheduler::tick()
{
    const QDateTime now = m_clock->now();
    const qint64 second = now.toSecsSinceEpoch();
    if (!active()) {
        scheduleNext(now);
        return;
    }
    // After the clock was set back only the present second is examined; the last run's
    // date and time keep a replayed second from running the task again.
    const qint64 from =
        second < m_examined ? second : std::max(m_examined + 1, second - catchUpSeconds + 1);
    m_examined = second;
    for (qint64 s = from; s <= second; ++s) {
        const QDateTime at = now.addSecs(s - second);
        const QString time = TaskTexts::timeText(at.time());
        if (time != m_task.TaskTime)
            continue;
        const QString date = m_texts.dateText(at.date());
        const QString key = date + QLatin1Char(' ') + time;
        if (!m_task.dueAt(date, time) || key == m_lastRun)
            continue;
        // Recorded before the action runs: a message box's own event loop lets the tick
        // come again while the action is still open.
        m_lastRun = key;
        scheduleNext(now);
        RunTask();
        return;
    }
    scheduleNext(now);
}
