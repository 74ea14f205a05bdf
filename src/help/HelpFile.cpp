#include "help/HelpFile.h"

#include <QCoreApplication>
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
    // Installed, the help lies in the shared data; run from where it was built, beside the
    // program.
    for (const QString &shipped : {QDir::cleanPath(installed(executableDir)),
                                   QDir(executableDir).absoluteFilePath(QLatin1String(name))}) {
        if (QFileInfo(shipped).isFile())
            return shipped;
    }
    return own;
}

QString missingText(const QString &programFolder)
{
    return QCoreApplication::translate("HelpFile",
                                       "Справка не найдена: файла plumka.chm нет ни в папке "
                                       "программы\n%1,\nни среди файлов установленной программы.")
        .arg(QDir::toNativeSeparators(programFolder));
}

} // namespace HelpFile
