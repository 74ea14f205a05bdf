#include "storage/JournalWriter.h"

#include "platform/SafeSave.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Appended changes may grow the file to this much beyond its last whole text before the
// file is written whole again.
constexpr qint64 minAppendRoom = 256 * 1024;

bool writeAll(int fd, const QByteArray &data)
{
    // A write may take only part of the data, so the loop goes on from where it stopped; a signal
    // that arrives before any byte is written just repeats the call.
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// A removal changes the folder, not the file, so the folder is synced for it to outlast a power
// cut. If the folder cannot be opened, the sync is skipped silently.
void syncFolderOf(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray dir = slash > 0 ? file.left(slash) : QByteArray(".");
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The thread is the last member declared, so the mutexes and maps exist before run() uses them.
JournalWriter::JournalWriter(Mode mode) : m_mode(mode), m_thread([this] { run(); }) {}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_stop = true;
    }
    // run() returns only once the map is empty, so the join waits until the jobs still queued have
    // been dealt with.
    m_wake.notify_all();
    m_thread.join();
}

void JournalWriter::write(const QString &journalPath, const QString &pagePath,
                          const QString &pageReference, const QByteArray &text, qint64 nowMs)
{
    {
        std::lock_guard lock(m_queueMutex);
        m_waiting.insert(journalPath, Job{pagePath, pageReference, text, nowMs, m_generation});
    }
    m_wake.notify_all();
}

void JournalWriter::write(const QString &journalPath, const QString &pagePath,
                          const QString &pageReference, Producer produce, qint64 nowMs)
{
    {
        std::lock_guard lock(m_queueMutex);
        m_waiting.insert(journalPath,
                         Job{pagePath, pageReference, {}, nowMs, m_generation, std::move(produce)});
    }
    m_wake.notify_all();
}

void JournalWriter::discard(const QString &journalPath)
{
    {
        std::lock_guard lock(m_queueMutex);
        m_waiting.remove(journalPath);
        ++m_generation;
    }
    // A write in progress finishes first; the ones after it see the new generation.
    std::lock_guard files(m_fileMutex);
    // With its record gone, a later write to this path starts a new file with a fresh header.
    m_written.remove(journalPath);
    if (QFile::remove(journalPath))
        syncFolderOf(journalPath);
}

void JournalWriter::waitIdle()
{
    std::unique_lock lock(m_queueMutex);
    // The map alone is not enough: the job being written has already left it, and m_busy stands
    // for that one.
    m_idle.wait(lock, [this] { return m_waiting.isEmpty() && !m_busy; });
}

void JournalWriter::setReport(Report report)
{
    // Reports are called under this mutex, so once this returns the old report is not running and
    // will not be called again. A report must not call setReport or discard itself, or it would
    // deadlock.
    std::lock_guard files(m_fileMutex);
    m_report = std::move(report);
}

JournalWriter::Stats JournalWriter::stats() const
{
    std::lock_guard lock(m_queueMutex);
    return m_stats;
}

void JournalWriter::run()
{
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_waiting.isEmpty(); });
        if (m_waiting.isEmpty()) {
            if (m_stop)
                return;
            continue;
        }
        const QString journalPath = m_waiting.begin().key();
        Job job = m_waiting.take(journalPath);
        m_busy = true;
        lock.unlock();
        // Made before the file lock is taken: a removal never waits for the text.
        if (job.produce) {
            job.text = job.produce();
            job.produce = nullptr;
        }
        {
            std::lock_guard files(m_fileMutex);
            bool current;
            {
                std::lock_guard check(m_queueMutex);
                current = job.generation == m_generation;
            }
            if (current)
                perform(journalPath, job);
        }
        lock.lock();
        m_busy = false;
        if (m_waiting.isEmpty())
            m_idle.notify_all();
    }
}

// Runs with m_fileMutex held.
void JournalWriter::perform(const QString &journalPath, const Job &job)
{
    auto it = m_written.find(journalPath);
    bool ok;
    if (it == m_written.end()) {
        Written fresh;
        fresh.header.page = job.pageReference;
        // The page's state is taken once, at the first write; later whole writes reuse this
        // header, so the journal still tells what the page was when it began.
        fresh.header.base = JournalFormat::pageState(job.pagePath);
        fresh.header.startedMs = job.nowMs;
        ok = writeWhole(journalPath, job, fresh);
        if (ok)
            m_written.insert(journalPath, fresh);
    } else {
        Written &w = *it;
        // A whole text of 1 MB takes appends until the file reaches 2 MB, one of 10 KB until 266
        // KB. The size is tested before the append, so the last record may pass the limit.
        const bool roomLeft = w.fileSize - w.wholeSize < qMax(minAppendRoom, w.wholeSize);
        ok = (m_mode == Mode::Append && roomLeft) ? append(journalPath, job, w)
                                                  : writeWhole(journalPath, job, w);
        if (!ok)
            m_written.erase(it); // the next write starts the file anew
    }
    if (!ok) {
        std::lock_guard lock(m_queueMutex);
        ++m_stats.failures;
    }
    if (m_report)
        m_report(ok, journalPath, ok ? QString() : m_lastError);
}

bool JournalWriter::writeWhole(const QString &journalPath, const Job &job, Written &written)
{
    const QByteArray data =
        JournalFormat::begin(written.header) + JournalFormat::snapshot(0, job.text);
    if (!SafeSave::write(journalPath, data, &m_lastError))
        return false;
    // The record changes only after the file is in place, so it keeps describing what is on disk.
    // The snapshot has sequence 0, the first delta 1.
    written.text = job.text;
    written.nextSequence = 1;
    written.fileSize = data.size();
    written.wholeSize = data.size();
    std::lock_guard lock(m_queueMutex);
    ++m_stats.wholeWrites;
    m_stats.bytesWritten += data.size();
    return true;
}

bool JournalWriter::append(const QString &journalPath, const Job &job, Written &written)
{
    // An unchanged text counts as written without touching the file.
    if (job.text == written.text)
        return true;
    const QByteArray record = JournalFormat::delta(written.nextSequence, written.text, job.text);
    const int fd =
        ::open(QFile::encodeName(journalPath).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A file that is not what this run left (removed, replaced, cut short by someone
    // else) is written whole instead of extended.
    struct stat st = {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size == written.fileSize;
    if (ok) {
        ok = writeAll(fd, record) && ::fdatasync(fd) == 0;
        // A record written in part is cut off again, so the earlier records stay intact at the end
        // of the file should the whole write below fail too.
        if (!ok && ::ftruncate(fd, written.fileSize) == 0)
            ::fdatasync(fd);
    }
    ::close(fd);
    if (!ok)
        return writeWhole(journalPath, job, written);
    written.text = job.text;
    ++written.nextSequence;
    written.fileSize += record.size();
    // The counters are read from other threads under m_queueMutex, not m_fileMutex.
    std::lock_guard lock(m_queueMutex);
    ++m_stats.appends;
    m_stats.bytesWritten += record.size();
    return true;
}
