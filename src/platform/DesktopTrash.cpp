#include "platform/Trash.h"

bool DesktopTrash::moveToTrash(const QString &path, QString *inTrash)
{
    return QFile::moveToTrash(path, inTrash);
}

// The trash keeps "files/NAME" with "info/NAME.trashinfo" beside: both go, as a file
// manager's restore does.
bool DesktopTrash::restore(const QString &inTrash, const QString &path)
{
    if (QFileInfo::exists(path) || !QFile::rename(inTrash, path))
        return false;
    const QFileInfo moved(inTrash);
    QDir trash(moved.absolutePath());
    if (trash.dirName() == QStringLiteral("files") && trash.cdUp())
        QFile::remove(trash.filePath(QStringLiteral("info/%1.trashinfo").arg(moved.fileName())));
    return true;
}
