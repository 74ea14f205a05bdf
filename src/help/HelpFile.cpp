#include "help/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace HelpFile {

namespace {

QString language = QStringLiteral("ru");

QString shippedPath(const QString &executableDir, const QString &file)
{
    return QDir(executableDir).absoluteFilePath(QStringLiteral("../share/plumka/") + file);
}

// The program folder's copy of `file`, else the installed one, else the one beside the
// program where it was built; empty when none exists.
QString find(const QString &file, const QString &programFolder, const QString &executableDir)
{
    const QString own = QDir(programFolder).absoluteFilePath(file);
    if (QFileInfo(own).isFile())
        return own;
    if (executableDir.isEmpty())
        return {};
    for (const QString &shipped : {QDir::cleanPath(shippedPath(executableDir, file)),
                                   QDir(executableDir).absoluteFilePath(file)}) {
        if (QFileInfo(shipped).isFile())
            return shipped;
    }
    return {};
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

QString missingText(const QString &programFolder)
{
    return QCoreApplication::translate("HelpFile",
                                       "Справка не найдена: файла plumka.chm нет ни в папке "
                                       "программы\n%1,\nни среди файлов установленной программы.")
        .arg(QDir::toNativeSeparators(programFolder));
}

} // namespace HelpFile
