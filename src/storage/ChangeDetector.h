#pragma once

#include "storage/PageIdentity.h"

class Clock;

// Tells whether the open page's file was written by someone else since the program last
// read or wrote it. The file's data answers most checks at the cost of one stat; the hash
// is read only when the data changed but the size did not, or when the file was written
// too close to the last look for its timestamp to tell.
class ChangeDetector
{
public:
    enum class Verdict {
        Unchanged, // the file holds what the program last read or wrote
        Changed,   // another content, or a file where there was none
        Deleted,   // the file was there and is gone
    };

    explicit ChangeDetector(const Clock *clock = nullptr);
    void setClock(const Clock *clock) { m_clock = clock; }

    // The file at `path` is now what the program holds (just read or written).
    void remember(const QString &path);
    // The same with the file's identity taken when it was written (on another thread).
    void remember(const QString &path, const PageIdentity &identity);
    // The page has no file yet (a new page): its first save is no conflict.
    void rememberMissing(const QString &path);
    QString path() const { return m_path; }

    // Compares the file with what is remembered. A change of data only (touched, replaced
    // with the same bytes) is taken as the new identity and reported as Unchanged.
    Verdict check();

private:
    qint64 now() const;

    const Clock *m_clock;
    QString m_path;
    PageIdentity m_known;
};
