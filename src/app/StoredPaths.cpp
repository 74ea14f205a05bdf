#include "app/StoredPaths.h"

#include "platform/FileAccess.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Both spellings of a folder: as given and with its links resolved.
bool sameFolder(const QString &a, const QString &b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

namespace StoredPaths {

QString page(const QString &stored, const QString &programFolder)
{
    // A NUL ends the name the system sees: the file made would be another than the one
    // named, so such a line is damaged too.
    if (stored.isEmpty() || !QDir::isAbsolutePath(stored) || stored.contains(QChar(0)) ||
        !stored.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return QString();
    const QFileInfo info(stored);
    if (sameFolder(info.absolutePath(), programFolder))
        return stored;
    const QString here = QDir(programFolder).filePath(info.fileName());
    return FileAccess::kind(here) == FileAccess::Kind::Regular ? here : stored;
}

QString skin(const QString &stored, const QString &programFolder)
{
    if (stored.isEmpty())
        return stored;
    // A relative folder means one in the program folder, never one in whatever folder the
    // program was started from; the file gets it back as a full path.
    if (!QDir::isAbsolutePath(stored))
        return QDir::cleanPath(QDir(programFolder).absoluteFilePath(stored));
    const QString skins = QDir(programFolder).filePath(QStringLiteral("Skins"));
    const QFileInfo info(QDir::cleanPath(stored));
    if (sameFolder(info.absolutePath(), skins) || info.fileName().isEmpty())
        return stored;
    const QString here = QDir(skins).filePath(info.fileName());
    return QFileInfo(here).isDir() ? here : stored;
}

} // namespace StoredPaths
