#include "help/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFile {

namespace {

QString language = QStringLiteral("ru");

QString shippedPath(const QString &executableDir, const QString &file)
{
    return QDir(executableDir).absoluteFilePath(QStringLiteral("../share/plumka/") + file);
}

// The program folder's copy of `file`, else the installed one; empty when neither exists.
QString find(const QString &file, const QString &programFolder, const QString &executableDir)
{
    const QString own = QDir(programFolder).absoluteFilePath(file);
    if (QFileInfo(own).isFile())
        return own;
    if (executableDir.isEmpty())
        return {};
    const QString shipped = QDir::cleanPath(shippedPath(executableDir, file));
    return QFileInfo(shipped).isFile() ? shipped : QString();
}

} // namespace

void useLanguage(const QString &l)
{
    language = l;
}

QString fileName()
{
    return language == u"ru" ? QString::fromLatin1(name)
                             : QStringLiteral("plumka_%1.chm").arg(language);
}

QString installed(const QString &executableDir)
{
    return shippedPath(executableDir, fileName());
}

QString locate(const QString &programFolder, const QString &executableDir)
{
    QString found = find(fileName(), programFolder, executableDir);
    // A copy without the help of this language still has the Russian one.
    if (found.isEmpty())
        found = find(QString::fromLatin1(name), programFolder, executableDir);
    return found.isEmpty() ? QDir(programFolder).absoluteFilePath(fileName()) : found;
}

} // namespace HelpFile
