#include "storage/RecoveryJournal.h"

#include "storage/JournalFormat.h"
#include "storage/JournalPlace.h"
#include "pages/PageStore.h"
#include "platform/Clock.h"
#include "platform/SaveReason.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

RecoveryJournal::RecoveryJournal(PageStore *store, const Clock *clock, QObject *parent,
                                 JournalWriter::Mode mode)
    : QObject(parent), m_store(store), m_clock(clock), m_writer(mode),
      m_folder(JournalPlace::forProgramFolder(store->programFolder()))
{
    m_timer.setObjectName(QStringLiteral("tJournal"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryJournal::tick);
    // Told on the writer's thread; acted on here.
    m_writer.setReport([this](bool written, const QString &journalPath, const QString &reason) {
        QMetaObject::invokeMethod(
            this, [=, this] { onWriteReport(written, journalPath, reason); }, Qt::QueuedConnection);
    });
    if (QTextDocument *doc = m_store->document()) {
        m_mirror = new JournalMirror(doc, this);
        connect(doc, &QTextDocument::contentsChanged, this, &RecoveryJournal::onChanged);
        connect(doc, &QTextDocument::modificationChanged, this,
                &RecoveryJournal::onModificationChanged);
    }
}

RecoveryJournal::~RecoveryJournal()
{
    m_writer.setReport(nullptr);
}

void RecoveryJournal::setActive(bool active)
{
    m_active = active;
    if (!active) {
        m_timer.stop();
        m_schedule.cancel();
    } else {
        onChanged();
    }
}

qint64 RecoveryJournal::now() const
{
    return m_clock->now().toMSecsSinceEpoch();
}

// The keystroke path: note the time, and start the timer only when none is running.
void RecoveryJournal::onChanged()
{
    const QTextDocument *doc = m_store->document();
    if (!m_active || !doc || !doc->isModified())
        return;
    const qint64 t = now();
    m_schedule.changed(t);
    if (!m_timer.isActive())
        arm(t);
}

void RecoveryJournal::onModificationChanged(bool modified)
{
    if (modified)
        onChanged();
    else
        discard(); // the text is a page file's again
}

void RecoveryJournal::arm(qint64 t)
{
    const qint64 at = qMax(m_schedule.dueAt(), m_retryAt);
    m_timer.start(int(qBound<qint64>(0, at - t, qMax(JournalSchedule::maxBurstMs, lastRetryMs))));
}

void RecoveryJournal::tick()
{
    if (!m_schedule.pending())
        return;
    const qint64 t = now();
    if (!m_schedule.due(t) || t < m_retryAt) {
        arm(t);
        return;
    }
    write(t);
}

void RecoveryJournal::write(qint64 t, bool atOnce)
{
    m_timer.stop();
    const QTextDocument *doc = m_store->document();
    if (!m_active || !doc || !doc->isModified()) {
        m_schedule.cancel();
        return;
    }
    if (!atOnce && m_mirror && m_mirror->copying()) {
        // The copy is read while idle, in slices; the journal is written once it is whole.
        m_timer.start(copyWaitMs);
        return;
    }
    QElapsedTimer cost;
    cost.start();
    const QString page = m_store->currentPagePath();
    if (m_journalPath.isEmpty() || m_journalPage != page) {
        m_journalPath = newJournalPath(page, t);
        m_journalPage = page;
        m_owned.append(m_journalPath);
    }
    const QString reference = JournalFormat::pageReference(m_store->programFolder(), page);
    auto snapshot = std::make_shared<JournalMirror::Snapshot>();
    if (!atOnce && m_mirror && m_mirror->take(*snapshot)) {
        // The page is made into RTF on the writer's thread, from the copy.
        m_writer.write(
            m_journalPath, page, reference,
            [snapshot, produced = m_producedMs] {
                QElapsedTimer making;
                making.start();
                const QByteArray text = RtfWriter::write(*JournalMirror::rebuild(*snapshot));
                produced->store(making.elapsed());
                return text;
            },
            t);
    } else {
        m_writer.write(m_journalPath, page, reference, RtfWriter::write(*doc), t);
    }
    // Making the text on the writer's thread holds up no key: it may take a tenth of the
    // time while typing goes on, where the window's thread takes a fiftieth.
    m_schedule.written(cost.elapsed() + m_producedMs->load() / 5);
}

void RecoveryJournal::secureUnsaved()
{
    const QTextDocument *doc = m_store->document();
    // The program is ending, maybe with its display gone: the text is taken here, as it
    // stands, with no document made on another thread.
    if (m_active && doc && doc->isModified())
        write(now(), true);
    m_writer.waitIdle();
}

void RecoveryJournal::adopt(const QString &journalPath, const QString &pagePath)
{
    m_journalPath = journalPath;
    m_journalPage = pagePath;
    if (!m_owned.contains(journalPath))
        m_owned.append(journalPath);
    const QTextDocument *doc = m_store->document();
    if (m_active && doc && doc->isModified())
        write(now());
}

void RecoveryJournal::discard()
{
    m_timer.stop();
    m_schedule.cancel();
    for (const QString &path : std::as_const(m_owned))
        m_writer.discard(path);
    m_owned.clear();
    m_journalPath.clear();
    m_journalPage.clear();
    // The text is a page file's again: a failure of the journals to come is news.
    m_failing = false;
    m_retryMs = 0;
    m_retryAt = 0;
}

// A full disk (or a folder that became read-only) fails the write: the user hears of it once,
// and the text is written again after a wait that grows while the failures go on, so a
// disk that stays full is not hammered and one with space again is used soon.
void RecoveryJournal::onWriteReport(bool written, const QString &journalPath,
                                    const QString &reason)
{
    if (!m_owned.contains(journalPath))
        return; // removed since: its text was saved
    if (written) {
        m_failing = false;
        m_retryMs = 0;
        m_retryAt = 0;
        return;
    }
    const qint64 t = now();
    m_retryMs = m_retryMs ? qMin(m_retryMs * 2, lastRetryMs) : firstRetryMs;
    m_retryAt = t + m_retryMs;
    const QTextDocument *doc = m_store->document();
    if (m_active && doc && doc->isModified()) {
        m_schedule.changed(t);
        arm(t);
    }
    if (m_failing)
        return;
    m_failing = true;
    emit writeFailed(SaveReason::describe(journalPath, reason));
}

QString RecoveryJournal::newJournalPath(const QString &pagePath, qint64 t) const
{
    const QDir folder(m_folder);
    // The journals hold the user's text: their folder is the user's alone.
    if (!folder.exists() && folder.mkpath(QStringLiteral(".")))
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString page = QFileInfo(pagePath).fileName();
    QString path = folder.filePath(JournalFormat::fileNameFor(page, t));
    // A journal left by an earlier run for this page keeps its own file.
    while (QFileInfo::exists(path) || m_owned.contains(path))
        path = folder.filePath(JournalFormat::fileNameFor(page, ++t));
    return path;
}
