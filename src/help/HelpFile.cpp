#include "help/HelpFile.h"

#include <QDir>
#include <QFileInfo>

namespace HelpFile {

namespace {
QString language = QStringLiteral("ru");
}

void useLanguage(const QString &l)
{
    language = l;
}

QString fileName()
{
    return language == u"ru" ? QString::fromLatin1(name) : QStringLiteral("plumka_%1.chm").arg(language);
}

QString installed(const QString &executableDir)
{
    return QDir(executableDir)
        .absoluteFilePath(QStringLiteral("../share/plumka/") + fileName());
}

QString locate(const QString &programFolder, const QString &executableDir)
{
    const QString own = QDir(programFolder).absoluteFilePath(fileName());
    if (QFileInfo(own).isFile() || executableDir.isEmpty())
        return own;
    const QString shipped = QDir::cleanPath(installed(executableDir));
    return QFileInfo(shipped).isFile() ? shipped : own;
}

} // namespace HelpFile
