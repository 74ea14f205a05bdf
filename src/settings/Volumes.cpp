/*
 * Turns the system's mounts into the list of folders a user can pick from, and finds the entry a
 * path belongs to. mounted() takes a snapshot, pickable() filters and orders it, and holding()
 * returns an index into that list, relying on the root being entry 0.
 */
#include "settings/Volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace {

// The added slash keeps "/mnt/ab" from counting as inside "/mnt/a". With "/" as the folder the
// prefix would be "//", which is why holding() tests for the root separately.
bool under(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// The base folders themselves do not count, only what is mounted below them.
bool isMedia(const QString &root)
{
    for (const char *base : {"/media", "/run/media", "/mnt"}) {
        const QString b = QString::fromLatin1(base);
        if (root != b && under(root, b))
            return true;
    }
    return false;
}

} // namespace

namespace Volumes {

QStringList pickable(const QList<Mount> &mounted, const QString &home)
{
    QStringList entries{QStringLiteral("/")};
    const QString h = QDir::cleanPath(home);
    if (!h.isEmpty() && h != QStringLiteral("/"))
        entries.append(h);
    QStringList media;
    for (const Mount &m : mounted) {
        const QString root = QDir::cleanPath(m.root);
        // Several mounts can share one root path; it is listed once.
        if (m.ready && isMedia(root) && !media.contains(root))
            media.append(root);
    }
    media.sort();
    return entries + media;
}

int holding(const QStringList &entries, const QString &path)
{
    const QString p = QDir::cleanPath(path);
    int best = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QString &e = entries.at(i);
        const bool inside = e == QStringLiteral("/") || under(p, e);
        // The longest match wins: for "/home/u/skins", "/home/u" beats "/".
        if (inside && e.size() > entries.at(best).size())
            best = i;
    }
    return best;
}

QList<Mount> mounted()
{
    QList<Mount> list;
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes())
        list.append({info.rootPath(), info.isValid() && info.isReady()});
    return list;
}

} // namespace Volumes
