/*
 * Takes a file's identity from one stat call and, on request, a hash of its content, read in a
 * separate pass.
 */
#include "storage/PageIdentity.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

PageIdentity PageIdentity::of(const QString &path, qint64 nowMs, bool withHash)
{
    PageIdentity id;
    id.takenMs = nowMs;
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as that file.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.exists = true;
    id.size = st.st_size;
    id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    id.inode = st.st_ino;
    id.device = st.st_dev;
    if (withHash && id.size <= maxHashedBytes)
        id.hash = hashOf(path);
    return id;
}

// A file that cannot be read gives an empty hash, just like one too big to hash.
QByteArray PageIdentity::hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}
