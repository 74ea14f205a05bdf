#pragma once

#include <QList>
#include <QString>

// The drive list of the skin chooser. Linux has no drive letters; a user looks for skin
// folders on the root file system, in the home folder, and on removable or extra media
// mounted under /media, /run/media and /mnt. System mounts (/proc, /sys, /run/user,
// /boot, snap images, container overlays) are left out.
namespace Volumes {

struct Mount
{
    QString root;
    bool ready = true;
};

// The entries in the order shown: the root, the home folder, then the media mounts by
// path.
QStringList pickable(const QList<Mount> &mounted, const QString &home);
// The entry holding `path`: the longest one that is `path` or one of its parents; 0 (the
// root) when none is.
int holding(const QStringList &entries, const QString &path);
// The mounts of this machine.
QList<Mount> mounted();

} // namespace Volumes
