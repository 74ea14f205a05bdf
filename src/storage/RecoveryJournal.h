#pragma once

#include "storage/JournalMirror.h"
#include "storage/JournalSchedule.h"
#include "storage/JournalWriter.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class Clock;
class PageStore;

// Keeps the recovery journal of the page being edited: while the text has changes that
// are not saved, their text goes to a hidden file in the journal folder a moment after the
// typing pauses (and now and then while it goes on). A save, a page switch, a new page or
// a deletion leaves the text equal to a page file again, and the journal is removed.
// The keystroke itself only notes the time; the text is taken on a timer and written on
// the writer's own thread. With nothing changed nothing runs.
class RecoveryJournal : public QObject
{
    Q_OBJECT
public:
    RecoveryJournal(PageStore *store, const Clock *clock, QObject *parent = nullptr,
                    JournalWriter::Mode mode = JournalWriter::Mode::Append);
    ~RecoveryJournal() override;

    // Nothing is journaled until start-up has put the page into the window and offered
    // the journals it found.
    void setActive(bool active);
    bool active() const { return m_active; }

    // What the timer runs: writes the waiting change once it is due.
    void tick();
    // For the ends that save without asking: unsaved text goes to the journal now, and
    // the call returns once it is on disk.
    void secureUnsaved();
    // A journal found at start-up whose text is now in the window becomes this run's:
    // it is rewritten against the page as it is now, and removed when the text is saved.
    void adopt(const QString &journalPath, const QString &pagePath);
    // Removes the journals of this run.
    void discard();
    void waitIdle() { m_writer.waitIdle(); }

    // Where the journals go (see JournalPlace); tests keep them in a folder of their own.
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    QString journalPath() const { return m_journalPath; }
    const QTimer *timer() const { return &m_timer; }
    // The copy of the page the journal is made from (none without a document).
    JournalMirror *mirror() const { return m_mirror; }
    JournalWriter::Stats stats() const { return m_writer.stats(); }

    // After a failed write the text is written again once this long has passed, edited or
    // not; each failure in a row doubles the wait up to the last.
    static constexpr qint64 firstRetryMs = 2000;
    static constexpr qint64 lastRetryMs = 60000;
    // How soon the journal looks again while the page's copy is still being read.
    static constexpr int copyWaitMs = 100;

signals:
    // The journal could not be written: until it can, the text typed since the last save
    // is not safe from a crash. Said once; again only after a write has succeeded.
    void writeFailed(const QString &reason);

private:
    void onChanged();
    void onModificationChanged(bool modified);
    void arm(qint64 now);
    // `atOnce`: the text is made on this thread (at the end of the program).
    void write(qint64 now, bool atOnce = false);
    qint64 now() const;
    QString newJournalPath(const QString &pagePath, qint64 now) const;
    void onWriteReport(bool written, const QString &journalPath, const QString &reason);

    PageStore *m_store;
    const Clock *m_clock;
    JournalSchedule m_schedule;
    QTimer m_timer;
    JournalWriter m_writer;
    JournalMirror *m_mirror = nullptr;
    // What making the last text on the writer's thread cost, in ms.
    std::shared_ptr<std::atomic<qint64>> m_producedMs = std::make_shared<std::atomic<qint64>>(0);
    bool m_active = false;
    QString m_folder;
    QString m_journalPath; // the journal the next write goes to
    QString m_journalPage; // the page it belongs to
    QStringList m_owned;   // every journal file of this run not yet removed
    bool m_failing = false;
    qint64 m_retryMs = 0;
    qint64 m_retryAt = 0;
};
