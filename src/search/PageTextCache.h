#pragma once

#include "search/PageText.h"
#include "search/PageTextStore.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// The plain text of every page, kept in memory for searching. A page is read on first
// use and again when its file's size or modification time changes; reading happens on
// worker threads, so a thousand pages never freeze the window, and it only ever reads.
class PageTextCache : public QObject
{
    Q_OBJECT
public:
    explicit PageTextCache(QObject *parent = nullptr);
    ~PageTextCache() override;

    // Keeps the texts in `file` between runs (see PageTextStore): the first reading takes
    // what the store holds of unchanged pages, and the store is written when all is read.
    void setStoreFile(const QString &file);
    // Starts reading the files among `paths` that are new or changed since they were read.
    void refresh(const QStringList &paths);
    // The same with the files looked at on helper threads: `looked` follows, and
    // `pagesRead` if any had changed. Asked again meanwhile, it looks once more after.
    void refreshInBackground(const QStringList &paths);
    bool isLooking() const { return m_looking; }
    // Changes whenever a text is added, replaced or dropped.
    quint64 generation() const { return m_generation; }
    // The pages whose text came, changed or went since the last call.
    QStringList takeChanged() { return std::exchange(m_changed, {}); }
    // Null while the page is not read yet, and for a file that cannot be read.
    PageTextPtr text(const QString &path) const;
    // Pages asked for and not read yet.
    int pendingCount() const { return m_pending; }
    // The memory the texts take.
    qsizetype bytes() const;
    // Gives the heap's unused pages back to the system, after any store being written and
    // off the window's thread: with a large heap it takes some milliseconds.
    void releaseHeap();

    // A page file's text as the editor would show it; null for anything that is not a
    // readable regular file. Runs on any thread.
    static PageTextPtr readFile(const QString &path);

signals:
    // Some pages arrived; `allRead` once nothing is left to read.
    void pagesRead();
    void allRead();
    void looked();

private:
    // What tells a changed file: its size and modification time (and the file itself, for
    // one replaced by another of the same size within the same instant).
    using Stamp = PageTextStore::Stamp;
    struct Entry
    {
        Stamp stamp; // of the text held
        PageTextPtr text;
        bool reading = false;
        bool again = false; // changed while being read
    };
    struct Read
    {
        QString path;
        Stamp stamp;
        PageTextPtr text;
        bool fromStore = false;
    };
    // The store as read at the first reading, shared by the reading tasks.
    struct Stored
    {
        QString file;
        std::array<std::once_flag, PageTextStore::shardCount> once;
        std::array<QHash<QString, PageTextStore::Page>, PageTextStore::shardCount> shards;
        // The text kept of the page, if its shard has one; reads the shard on first use.
        PageTextPtr find(const QString &path, const Stamp &stamp);
    };

    static Stamp stampOf(const QString &path);
    static std::vector<Stamp> stampsOf(const QStringList &paths);
    void apply(const QStringList &paths, const std::vector<Stamp> &stamps, qsizetype from,
               qsizetype to);
    void applyInSteps(const QStringList &paths,
                      const std::shared_ptr<const std::vector<Stamp>> &stamps, qsizetype from);
    void finish();
    void startReading(const QList<Read> &reads);
    void accept(const QList<Read> &reads);
    void saveStore();

    QHash<QString, Entry> m_entries;
    int m_pending = 0;
    quint64 m_generation = 0;
    QStringList m_changed;
    bool m_looking = false;
    bool m_stepping = false;       // files looked at are being taken in
    bool m_finishDeferred = false; // all was read meanwhile
    std::optional<QStringList> m_lookAgain;
    QString m_storeFile;
    std::shared_ptr<Stored> m_stored;
    bool m_storeChanged = false;
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    QThreadPool m_pool;
    QThreadPool m_saving;
};
