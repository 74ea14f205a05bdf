#include "search/PageTextStore.h"

#include "search/MappedFile.h"

#include "platform/XdgBaseFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

namespace PageTextStore {

namespace {
constexpr quint32 magic = 0x504c5458; // "PLTX"
// 2: the texts in one block after the index, each in place (1: a QDataStream per page)
constexpr quint32 version = 2;
// A store is never larger than this; a bigger file is not one of ours.
constexpr qint64 maxStoreBytes = qint64(2) << 30;
std::mutex g_saving;

// A shard: a head, then per page a fixed record and its path, then the texts' block.
struct Head
{
    quint32 magic;
    quint32 version;
    qint64 count;
    qint64 indexBytes;
    qint64 blockBytes;
};
struct Record
{
    qint64 size;
    qint64 modifiedNs;
    quint64 inode;
    qint64 foldedAt;
    qint64 foldedSize;
    qint64 placesAt;
    qint64 placeCount;
    qint64 pathLength; // UTF-16 units
};
static_assert(sizeof(Head) == 32 && sizeof(Record) == 64);

qsizetype alignedUp(qsizetype at)
{
    return (at + 7) & ~qsizetype(7);
}

} // namespace

QString placeFor(const QString &programFolder, const QString &cacheHome, const QString &home)
{
    const QString base = xdgBaseFolder(cacheHome, home, QStringLiteral(".cache"));
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    return QDir(base).filePath(QStringLiteral("plumka/search/") + QString::fromLatin1(hash) +
                               QStringLiteral(".texts"));
}

QString placeFor(const QString &programFolder)
{
    return placeFor(QDir(programFolder).absolutePath(), qEnvironmentVariable("XDG_CACHE_HOME"),
                    QDir::homePath());
}

QHash<QString, Page> load(const QString &file)
{
    QHash<QString, Page> pages;
    const std::shared_ptr<const MappedFile> mapped = MappedFile::open(file, maxStoreBytes);
    if (!mapped || mapped->bytes().size() < qsizetype(sizeof(Head)))
        return pages;
    const QByteArrayView data = mapped->bytes();
    Head head{};
    std::memcpy(&head, data.data(), sizeof head);
    const qsizetype total = data.size();
    if (head.magic != magic || head.version != version || head.count < 0 || head.indexBytes < 0 ||
        head.blockBytes < 0 || head.indexBytes > total || head.blockBytes > total ||
        qsizetype(sizeof(Head)) + head.indexBytes + head.blockBytes != total ||
        head.count > head.indexBytes / qsizetype(sizeof(Record)))
        return pages;
    // The texts are searched where they lie in the file.
    const qsizetype blockAt = qsizetype(sizeof(Head)) + head.indexBytes;
    const QByteArrayView block = data.sliced(blockAt);
    const char *index = data.data() + sizeof(Head);
    const char *indexEnd = index + head.indexBytes;
    pages.reserve(head.count);
    // The texts in one array beside the file, each page's a part of it.
    struct Kept
    {
        std::shared_ptr<const MappedFile> file;
        std::vector<PageText> texts;
    };
    auto kept = std::make_shared<Kept>();
    kept->file = mapped;
    kept->texts.resize(size_t(head.count));
    for (qint64 i = 0; i < head.count; ++i) {
        Record record{};
        if (indexEnd - index < qsizetype(sizeof record))
            return {};
        std::memcpy(&record, index, sizeof record);
        index += sizeof record;
        if (record.pathLength < 0 || record.pathLength > (indexEnd - index) / 2)
            return {};
        QString path(record.pathLength, Qt::Uninitialized);
        std::memcpy(path.data(), index, size_t(record.pathLength) * 2);
        index += alignedUp(record.pathLength * 2);
        Page page;
        page.stamp = {record.size, record.modifiedNs, record.inode};
        PageText &text = kept->texts[size_t(i)];
        if (!PageText::place(text, block, record.foldedAt, record.foldedSize, record.placesAt,
                             record.placeCount))
            return {}; // damaged: nothing of it is trusted
        page.text = PageTextPtr(kept, &text);
        pages.insert(path, page);
    }
    if (index != indexEnd)
        return {};
    // The paths are read: their pages need not stay in memory.
    mapped->release(0, blockAt);
    return pages;
}

int shardOf(const QString &pagePath)
{
    // Its own hash, the same in every run and every version of the libraries.
    quint32 h = 2166136261u;
    for (const QChar c : pagePath)
        h = (h ^ c.unicode()) * 16777619u;
    return int(h % shardCount);
}

QString shardFile(const QString &store, int shard)
{
    return store + QLatin1Char('.') + QString::number(shard);
}

bool save(const QString &store, const QHash<QString, Page> &pages)
{
    std::array<QHash<QString, Page>, shardCount> shards;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        shards[size_t(shardOf(it.key()))].insert(it.key(), it.value());
    bool ok = true;
    for (int s = 0; s < shardCount; ++s)
        ok = saveShard(shardFile(store, s), shards[size_t(s)]) && ok;
    return ok;
}

bool saveShard(const QString &file, const QHash<QString, Page> &pages)
{
    QByteArray index;
    QByteArray block;
    qint64 count = 0;
    const auto append = [](QByteArray &to, QByteArrayView bytes) {
        to.append(bytes);
        to.append(alignedUp(to.size()) - to.size(), '\0');
    };
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        const PageText *text = it->text.get();
        if (!text)
            continue;
        ++count;
        Record record{it->stamp.size,       it->stamp.modifiedNs, it->stamp.inode,
                      qint64(block.size()), text->size(),         0,
                      text->placeCount(),   it.key().size()};
        append(block, text->folded());
        record.placesAt = block.size();
        block.append(text->placesData());
        append(block, text->charsData());
        append(index, QByteArrayView(reinterpret_cast<const char *>(&record), sizeof record));
        append(index, QByteArrayView(reinterpret_cast<const char *>(it.key().constData()),
                                     it.key().size() * 2));
    }
    const Head head{magic, version, count, index.size(), block.size()};
    QByteArray data;
    data.reserve(qsizetype(sizeof head) + index.size() + block.size());
    data.append(reinterpret_cast<const char *>(&head), sizeof head);
    data.append(index);
    data.append(block);
    index.clear();
    block.clear();
    // The texts are the user's notes: their folder is the user's alone.
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const std::lock_guard lock(g_saving);
    // Always a new file put in the old one's place, never the old one written over: a
    // running program may have the old one mapped.
    QSaveFile out(file);
    out.setDirectWriteFallback(false);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

} // namespace PageTextStore
