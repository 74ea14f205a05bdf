/*
 * Chooses between the program folder's help file and the installed one by testing which exists.
 */
#include "help/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFile {

QString installed(const QString &executableDir)
{
    return QDir(executableDir)
        .absoluteFilePath(QStringLiteral("../share/plumka/") + QLatin1String(name));
}

QString locate(const QString &programFolder, const QString &executableDir)
{
    const QString own = QDir(programFolder).absoluteFilePath(QLatin1String(name));
    if (QFileInfo(own).isFile() || executableDir.isEmpty())
        return own;
    // From "/opt/bin" the path "/opt/bin/../share/plumka/plumka.chm" is cleaned to
    // "/opt/share/plumka/plumka.chm".
    const QString shipped = QDir::cleanPath(installed(executableDir));
    return QFileInfo(shipped).isFile() ? shipped : own;
}

} // namespace HelpFile
