#include "search/PageTextCache.h"

#include "platform/FileAccess.h"
#include "platform/HeapTuning.h"
#include "search/InParts.h"
#include "text/RtfFile.h"
#include "text/RtfReader.h"

#include <QFile>
#include <QRunnable>
#include <QTextDocument>
#include <QTimer>

#include <sys/stat.h>

namespace {
// Pages read per task: few enough that results come in while the rest is read, many
// enough that posting them back costs nothing.
constexpr qsizetype pagesPerTask = 16;
// Files looked at per helper thread at least, and the most helpers.
constexpr qsizetype filesPerThread = 2000;
constexpr qsizetype maxStatThreads = 8;
// Files taken in on the window's thread in one step after they are looked at.
constexpr qsizetype filesPerStep = 1024;
} // namespace

PageTextCache::PageTextCache(QObject *parent) : QObject(parent)
{
    m_pool.setObjectName(QStringLiteral("PageTextCache"));
    m_saving.setObjectName(QStringLiteral("PageTextStore"));
    m_saving.setMaxThreadCount(1);
}

PageTextCache::~PageTextCache()
{
    m_stop->store(true);
    m_pool.clear();
    m_pool.waitForDone();
    // A store begun is finished: dropping it would cost the next start every page.
    m_saving.waitForDone();
}

PageTextCache::Stamp PageTextCache::stampOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_ino)};
}

PageTextPtr PageTextCache::Stored::find(const QString &path, const Stamp &stamp)
{
    const int s = PageTextStore::shardOf(path);
    std::call_once(once[size_t(s)], [&] {
        shards[size_t(s)] = PageTextStore::load(PageTextStore::shardFile(file, s));
    });
    const auto kept = shards[size_t(s)].constFind(path);
    return kept != shards[size_t(s)].cend() && kept->stamp == stamp ? kept->text : PageTextPtr();
}

void PageTextCache::setStoreFile(const QString &file)
{
    m_storeFile = file;
    m_stored = std::make_shared<Stored>();
    m_stored->file = file;
}

// Looking at tens of thousands of files one after another holds up a keystroke's search
// for tens of milliseconds; shared among a few threads it takes a few.
std::vector<PageTextCache::Stamp> PageTextCache::stampsOf(const QStringList &paths)
{
    std::vector<Stamp> stamps(size_t(paths.size()));
    inParts(paths.size(), filesPerThread, maxStatThreads, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            stamps[size_t(i)] = stampOf(paths.at(i));
    });
    return stamps;
}

void PageTextCache::refresh(const QStringList &paths)
{
    apply(paths, stampsOf(paths), 0, paths.size());
}

// The files are looked at on helper threads while the window goes on; what they find is
// taken in on the cache's thread.
void PageTextCache::refreshInBackground(const QStringList &paths)
{
    if (m_looking) {
        m_lookAgain = paths;
        return;
    }
    m_looking = true;
    m_lookAgain.reset();
    std::shared_ptr<std::atomic_bool> stop = m_stop;
    // Ahead of the pages waiting to be read.
    m_pool.start(QRunnable::create([this, paths, stop] {
                     if (stop->load())
                         return;
                     auto stamps = std::make_shared<const std::vector<Stamp>>(stampsOf(paths));
                     QMetaObject::invokeMethod(
                         this, [this, paths, stamps] { applyInSteps(paths, stamps, 0); },
                         Qt::QueuedConnection);
                 }),
                 1);
}

// Taking in tens of thousands of files at once would hold the window for tens of
// milliseconds while the user types: a few thousand at a time, each step its own event.
void PageTextCache::applyInSteps(const QStringList &paths,
                                 const std::shared_ptr<const std::vector<Stamp>> &stamps,
                                 qsizetype from)
{
    const qsizetype to = std::min(paths.size(), from + filesPerStep);
    m_stepping = true;
    apply(paths, *stamps, from, to);
    if (to < paths.size()) {
        // Behind the keys and timers due meanwhile.
        QTimer::singleShot(0, this, [this, paths, stamps, to] { applyInSteps(paths, stamps, to); });
        return;
    }
    m_stepping = false;
    m_looking = false;
    // Reads begun by the later steps may still be on their way: the last of them finishes.
    if (std::exchange(m_finishDeferred, false) && m_pending == 0)
        finish();
    emit looked();
    if (m_lookAgain) {
        const QStringList again = *std::exchange(m_lookAgain, std::nullopt);
        refreshInBackground(again);
    }
}

void PageTextCache::apply(const QStringList &paths, const std::vector<Stamp> &stamps,
                          qsizetype from, qsizetype to)
{
    QList<Read> reads;
    if (from == 0)
        m_entries.reserve(paths.size());
    for (qsizetype i = from; i < to; ++i) {
        const QString &path = paths.at(i);
        const Stamp &stamp = stamps[size_t(i)];
        Entry &entry = m_entries[path];
        if (entry.reading) {
            // Asked again while the same file is being read: that reading will do.
            entry.again = entry.again || entry.stamp != stamp;
            continue;
        }
        if (entry.stamp == stamp)
            continue;         // read already, or unreadable and unchanged
        if (stamp.size < 0) { // gone
            m_storeChanged = m_storeChanged || entry.text;
            if (entry.text) {
                ++m_generation;
                m_changed.append(path);
            }
            entry.stamp = stamp;
            entry.text.reset();
            continue;
        }
        entry.reading = true;
        entry.stamp = stamp;
        reads.append({path, stamp, {}});
    }
    startReading(reads);
}

void PageTextCache::startReading(const QList<Read> &reads)
{
    m_pending += int(reads.size());
    for (qsizetype i = 0; i < reads.size(); i += pagesPerTask) {
        QList<Read> batch = reads.mid(i, pagesPerTask);
        std::shared_ptr<std::atomic_bool> stop = m_stop;
        m_pool.start([this, batch = std::move(batch), stop, stored = m_stored]() mutable {
            for (Read &read : batch) {
                if (stop->load())
                    return;
                read.text = stored ? stored->find(read.path, read.stamp) : PageTextPtr();
                read.fromStore = bool(read.text);
                if (!read.fromStore)
                    read.text = readFile(read.path);
            }
            // Queued to the cache's thread; dropped if the cache is gone by then.
            QMetaObject::invokeMethod(
                this, [this, batch = std::move(batch)] { accept(batch); }, Qt::QueuedConnection);
        });
    }
}

void PageTextCache::accept(const QList<Read> &reads)
{
    QStringList changed;
    for (const Read &read : reads) {
        Entry &entry = m_entries[read.path];
        entry.reading = false;
        entry.stamp = read.stamp;
        entry.text = read.text;
        m_changed.append(read.path);
        m_storeChanged = m_storeChanged || !read.fromStore;
        if (entry.again) {
            entry.again = false;
            changed.append(read.path);
        }
    }
    m_pending -= int(reads.size());
    if (!changed.isEmpty())
        refresh(changed);
    ++m_generation;
    emit pagesRead();
    if (m_pending == 0) {
        // Files still being taken in may have more to read: all is read after them.
        if (m_stepping)
            m_finishDeferred = true;
        else
            finish();
    }
}

void PageTextCache::finish()
{
    // The documents the pages were read through are gone; their memory goes back.
    saveStore();
    releaseHeap();
    emit allRead();
}

void PageTextCache::releaseHeap()
{
    m_saving.start([] { HeapTuning::releaseUnused(); });
}

// Written on a worker thread from the texts as they are now; the store read at the start
// is no longer needed: every page asked for has its text here.
void PageTextCache::saveStore()
{
    // Let go on the saving thread: tens of thousands of paths and texts take tens of
    // milliseconds to free.
    if (m_stored)
        m_saving.start([stored = std::exchange(m_stored, {})]() mutable { stored.reset(); });
    if (m_storeFile.isEmpty() || !m_storeChanged)
        return;
    m_storeChanged = false;
    QHash<QString, PageTextStore::Page> pages;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->text && !it->reading)
            pages.insert(it.key(), {it->stamp, it->text});
    m_saving.start(
        [file = m_storeFile, pages = std::move(pages)] { PageTextStore::save(file, pages); });
}

PageTextPtr PageTextCache::text(const QString &path) const
{
    const auto it = m_entries.constFind(path);
    return it == m_entries.cend() ? PageTextPtr() : it->text;
}

qsizetype PageTextCache::bytes() const
{
    qsizetype total = 0;
    for (const Entry &entry : m_entries)
        if (entry.text)
            total += entry.text->bytes();
    return total;
}

PageTextPtr PageTextCache::readFile(const QString &path)
{
    // Pipes, devices and folders named like a page are never opened.
    if (FileAccess::kind(path) != FileAccess::Kind::Regular)
        return {};
    const std::optional<QByteArray> data = FileAccess::read(path, RtfFile::maxFileBytes);
    if (!data)
        return {};
    QTextDocument document;
    RtfReader::read(*data, &document);
    return PageText::make(document.toPlainText());
}
