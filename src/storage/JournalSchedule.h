#pragma once

#include <QtGlobal>

// When the journal is written while the user types: a short quiet moment after the last
// change, and while typing goes on without a pause, at the latest a little after the
// first unwritten change. That limit grows with the cost of taking the text, so a huge
// page does not stutter every second; it never exceeds ten seconds. Times are
// milliseconds of one clock.
class JournalSchedule
{
public:
    static constexpr qint64 quietMs = 1000;
    static constexpr qint64 minBurstMs = 1500;
    static constexpr qint64 maxBurstMs = 10000;
    // Taking the text may cost at most this share of the time while typing goes on.
    static constexpr qint64 costFactor = 50;

    void changed(qint64 now);
    bool pending() const { return m_pending; }
    // When the waiting change is to be written; only meaningful while pending().
    qint64 dueAt() const;
    bool due(qint64 now) const { return m_pending && now >= dueAt(); }
    // The text was taken; taking it cost `costMs`.
    void written(qint64 costMs);
    void cancel() { m_pending = false; }
    qint64 burstLimit() const { return m_burstLimit; }

private:
    bool m_pending = false;
    qint64 m_firstChange = 0;
    qint64 m_lastChange = 0;
    qint64 m_burstLimit = minBurstMs;
};
