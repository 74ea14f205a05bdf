#include "storage/ChangeDetector.h"

#include "platform/Clock.h"

ChangeDetector::ChangeDetector(const Clock *clock) : m_clock(clock) {}

qint64 ChangeDetector::now() const
{
    return (m_clock ? m_clock->now() : QDateTime::currentDateTime()).toMSecsSinceEpoch();
}

void ChangeDetector::remember(const QString &path)
{
    m_path = path;
    m_known = PageIdentity::of(path, now());
}

void ChangeDetector::remember(const QString &path, const PageIdentity &identity)
{
    m_path = path;
    m_known = identity;
}

void ChangeDetector::rememberMissing(const QString &path)
{
    m_path = path;
    m_known = PageIdentity();
    m_known.takenMs = now();
}

ChangeDetector::Verdict ChangeDetector::check()
{
    if (m_path.isEmpty())
        return Verdict::Unchanged;
    const qint64 t = now();
    PageIdentity current = PageIdentity::of(m_path, t, false);
    if (!current.exists)
        return m_known.exists ? Verdict::Deleted : Verdict::Unchanged;
    if (!m_known.exists || current.size != m_known.size)
        return Verdict::Changed;
    if (current.sameData(m_known) && !m_known.racy())
        return Verdict::Unchanged;
    // Same size, and either other data or data that cannot be trusted: the bytes decide.
    // Without a hash (a huge page) a change of data counts as a change.
    if (m_known.hash.isEmpty())
        return current.sameData(m_known) ? Verdict::Unchanged : Verdict::Changed;
    current.hash = PageIdentity::hashOf(m_path);
    if (current.hash != m_known.hash)
        return Verdict::Changed;
    m_known = current; // the same bytes: later looks need not read them again
    return Verdict::Unchanged;
}
