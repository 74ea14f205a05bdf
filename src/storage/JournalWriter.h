#pragma once

#include "storage/JournalFormat.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Writes journals on a thread of its own, so a slow disk never holds up typing. Only the
// latest text of each journal waits to be written: a newer one replaces it. The first
// write of a journal writes the whole file beside the old one and then replaces it; later
// writes append the change and sync it. A removal waits for a write in progress and
// cancels the ones waiting, so no journal comes back after it.
class JournalWriter
{
public:
    enum class Mode {
        Append,  // changes appended; the file is rewritten whole when it grows
        Replace, // every write rewrites the whole file
    };
    struct Stats
    {
        int wholeWrites = 0;
        int appends = 0;
        qint64 bytesWritten = 0;
        int failures = 0;
    };

    explicit JournalWriter(Mode mode = Mode::Append);
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // `pagePath` is the page the text belongs to, named in the journal as `pageReference`;
    // the journal records what that file was when the journal began.
    void write(const QString &journalPath, const QString &pagePath, const QString &pageReference,
               const QByteArray &text, qint64 nowMs);
    // The same with the text made on the writer's thread, only if no newer text replaced it
    // before its turn came.
    using Producer = std::function<QByteArray()>;
    void write(const QString &journalPath, const QString &pagePath, const QString &pageReference,
               Producer produce, qint64 nowMs);
    // Removes the journal file now.
    void discard(const QString &journalPath);
    // Returns once everything asked for so far is on disk (or failed).
    void waitIdle();
    Stats stats() const;
    // Told on the writer's thread after every write whether it reached the disk, and when
    // not, the journal and the system's reason.
    using Report = std::function<void(bool written, const QString &journalPath,
                                      const QString &reason)>;
    void setReport(Report report);

private:
    struct Job
    {
        QString pagePath;
        QString pageReference;
        QByteArray text;
        qint64 nowMs = 0;
        quint64 generation = 0;
        Producer produce;
    };
    // What is on disk for a journal written in this run.
    struct Written
    {
        JournalFormat::Header header;
        QByteArray text;
        quint32 nextSequence = 0;
        qint64 fileSize = 0;
        qint64 wholeSize = 0;
    };

    void run();
    void perform(const QString &journalPath, const Job &job);
    bool writeWhole(const QString &journalPath, const Job &job, Written &written);
    bool append(const QString &journalPath, const Job &job, Written &written);
    QString m_lastError; // of the last failed write; guarded by m_fileMutex

    const Mode m_mode;
    // m_queueMutex guards the waiting jobs and is held only briefly; m_fileMutex is held
    // through each file operation and guards m_written.
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QHash<QString, Job> m_waiting;
    bool m_busy = false;
    bool m_stop = false;
    quint64 m_generation = 0;

    std::mutex m_fileMutex;
    QHash<QString, Written> m_written;
    Stats m_stats;
    Report m_report; // guarded by m_fileMutex

    std::thread m_thread;
};
