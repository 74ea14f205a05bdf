#include "search/PageTextStore.h"

#include "platform/FileAccess.h"
#include "platform/SafeSave.h"
#include "platform/XdgBaseFolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <mutex>

namespace PageTextStore {

namespace {
constexpr quint32 magic = 0x504c5458; // "PLTX"
constexpr quint32 version = 1;
// A store is never larger than this; a bigger file is not one of ours.
constexpr qint64 maxStoreBytes = qint64(2) << 30;
std::mutex g_saving;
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
    if (FileAccess::kind(file) != FileAccess::Kind::Regular)
        return pages;
    const std::optional<QByteArray> data = FileAccess::read(file, maxStoreBytes);
    if (!data)
        return pages;
    QDataStream in(*data);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 head = 0;
    quint32 format = 0;
    qint64 count = 0;
    in >> head >> format >> count;
    if (in.status() != QDataStream::Ok || head != magic || format != version || count < 0)
        return pages;
    for (qint64 i = 0; i < count; ++i) {
        QString path;
        Page page;
        in >> path >> page.stamp.size >> page.stamp.modifiedNs >> page.stamp.inode;
        if (in.status() != QDataStream::Ok)
            return {};
        page.text = PageText::readFrom(in);
        if (!page.text)
            return {}; // damaged: nothing of it is trusted
        pages.insert(path, page);
    }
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
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_6_4);
        qint64 count = 0;
        for (const Page &page : pages)
            count += page.text ? 1 : 0;
        out << magic << version << count;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            if (!it->text)
                continue;
            out << it.key() << it->stamp.size << it->stamp.modifiedNs << it->stamp.inode;
            it->text->writeTo(out);
        }
    }
    // The texts are the user's notes: their folder is the user's alone.
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const std::lock_guard lock(g_saving);
    return SafeSave::write(file, data);
}

} // namespace PageTextStore
