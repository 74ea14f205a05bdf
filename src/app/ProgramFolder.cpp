#include "app/ProgramFolder.h"

#include "app/SkinRefresh.h"

#include <QCoreApplication>
#include <QDir>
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
    // Nothing installed (a portable copy, the build tree): start-up reports a missing skin.
    SkinRefresh::run(installedSkins(executableDir), dir.filePath(QStringLiteral("Skins")));
    return true;
}
