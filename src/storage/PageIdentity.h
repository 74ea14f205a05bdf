#pragma once

#include <QByteArray>
#include <QString>

// What a page file was when the program last read or wrote it: enough to tell, without
// reading it again, whether another program has written it since. The content's hash
// settles the cases the file's data cannot: a file touched or replaced with the same
// bytes, or rewritten within the same tick of the file system's clock.
struct PageIdentity
{
    // Pages up to this size carry a hash; above it, a change in the file's data counts as
    // a change of content (a needless copy at worst, never a lost version).
    // BLAKE2b reads about 190 MB/s here, SHA-256 (as Qt has it) 47 MB/s: 8 MB cost 40 ms.
    static constexpr qint64 maxHashedBytes = 8 * 1024 * 1024;
    // A file changed this soon before its identity was taken may change again in the
    // same timestamp: until then only the hash can tell.
    static constexpr qint64 racyMs = 2000;

    bool exists = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    QByteArray hash; // BLAKE2b-256; empty when the file was too big to hash
    qint64 takenMs = 0; // when this was taken, by the program's clock

    // Reads the file's data (and, when asked, its hash when small enough); a missing file,
    // a folder or a device gives exists == false.
    static PageIdentity of(const QString &path, qint64 nowMs, bool withHash = true);
    static QByteArray hashOf(const QString &path);

    bool sameData(const PageIdentity &other) const
    {
        return exists == other.exists && size == other.size && mtimeNs == other.mtimeNs &&
               ctimeNs == other.ctimeNs && inode == other.inode && device == other.device;
    }
    // The file was written so close to when this was taken that another write in the same
    // timestamp would leave its data unchanged.
    bool racy() const { return exists && takenMs * 1000000 - mtimeNs < racyMs * 1000000; }
};
