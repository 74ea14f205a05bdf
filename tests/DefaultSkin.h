#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Seeds a program folder with the build's default skin, painted at build time, so that
// a whole program can start in it.
inline bool copyDefaultSkin(const QString &programFolder)
{
    const QDir target(programFolder + QStringLiteral("/Skins/Default"));
    if (!target.mkpath(QStringLiteral(".")))
        return false;
    const QDir skin(QStringLiteral(PLUMKA_DEFAULT_SKIN));
    for (const QString &name : skin.entryList(QDir::Files)) {
        if (!QFile::copy(skin.filePath(name), target.filePath(name)))
            return false;
    }
    return true;
}
