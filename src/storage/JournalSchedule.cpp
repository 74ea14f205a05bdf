/*
 * Keeps the times of the first and last unwritten change and derives the write's deadline from
 * both.
 */
#include "storage/JournalSchedule.h"

void JournalSchedule::changed(qint64 now)
{
    if (!m_pending) {
        m_pending = true;
        m_firstChange = now;
    }
    m_lastChange = now;
}

qint64 JournalSchedule::dueAt() const
{
    // Changes at 0 and 900 give min(1900, 1500) = 1500 at the initial limit.
    return qMin(m_lastChange + quietMs, m_firstChange + m_burstLimit);
}

void JournalSchedule::written(qint64 costMs)
{
    m_pending = false;
    m_burstLimit = qBound(minBurstMs, costMs * costFactor, maxBurstMs);
}
