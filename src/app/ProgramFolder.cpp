#include "app/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString ProgramFolder::resolve(const Inputs &in)
{
    if (!in.plumkaHome.isEmpty())
        return QDir(in.plumkaHome).absolutePath();
    const QDir exe(in.executableDir);
    if (!in.executableDir.isEmpty() &&
        (QFileInfo::exists(exe.filePath(QStringLiteral("plumka.ini"))) ||
         QFileInfo(exe.filePath(QStringLiteral("Skins"))).isDir()))
        return exe.absolutePath();
    const QString data = !in.xdgDataHome.isEmpty()
                             ? in.xdgDataHome
                             : QDir(in.home).filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("plumka"));
}

ProgramFolder::Inputs ProgramFolder::fromEnvironment()
{
    return {qEnvironmentVariable("PLUMKA_HOME"), QCoreApplication::applicationDirPath(),
            qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()};
}

QString ProgramFolder::installedSkins(const QString &executableDir)
{
    return QDir(executableDir).absoluteFilePath(QStringLiteral("../share/plumka/Skins"));
}

bool ProgramFolder::prepare(const QString &folder, const QString &executableDir)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    if (dir.exists(QStringLiteral("Skins")))
        return true;
    const QString source = installedSkins(executableDir);
    if (!QFileInfo(source).isDir())
        return true; // nothing to seed; start-up reports the missing skin
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir from(source);
    const QDir to(dir.filePath(QStringLiteral("Skins")));
    to.mkpath(QStringLiteral("."));
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to.filePath(from.relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
    return true;
}
