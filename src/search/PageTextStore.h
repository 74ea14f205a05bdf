#pragma once

#include "search/PageText.h"

#include <QHash>
#include <QList>
#include <QString>

// The search's page texts kept between runs, so that the first search after a start reads
// no page that has not changed: a few files under $XDG_CACHE_HOME per program folder (the
// pages shared among them by path, so that they are read side by side), each text with the
// size, modification time and file number of the page it was read from.
// The program folder is never written. A store that cannot be read is taken as empty.
namespace PageTextStore {

struct Stamp
{
    qint64 size = -1;
    qint64 modifiedNs = -1;
    quint64 inode = 0;
    bool operator==(const Stamp &) const = default;
};
struct Page
{
    Stamp stamp;
    PageTextPtr text;
};

// Where the texts of the pages in `programFolder` are kept (the name the shards' files
// begin with); `cacheHome` is $XDG_CACHE_HOME (empty or relative: ~/.cache).
QString placeFor(const QString &programFolder, const QString &cacheHome, const QString &home);
QString placeFor(const QString &programFolder);

constexpr int shardCount = 8;
int shardOf(const QString &pagePath);
QString shardFile(const QString &store, int shard);

// One shard's texts by page path.
QHash<QString, Page> load(const QString &file);
// Replaces every shard of the store whole with the pages; its folder is made the user's
// alone.
bool save(const QString &store, const QHash<QString, Page> &pages);
// Replaces one file whole.
bool saveShard(const QString &file, const QHash<QString, Page> &pages);

} // namespace PageTextStore
