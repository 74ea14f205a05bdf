/*
 * Chooses the program's folder and makes it ready. fromEnvironment() gathers the inputs, resolve()
 * picks a folder from them without creating anything, and prepare() creates it and then has
 * SkinRefresh run on its Skins folder.
 */
#include "app/ProgramFolder.h"

#include "app/SkinRefresh.h"
#include "platform/XdgBaseFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The first match wins: plumkaHome, then the executable's folder if it holds plumka.ini or a Skins
// folder, then plumka in the user's data folder.
QString ProgramFolder::resolve(const Inputs &in)
{
    if (!in.plumkaHome.isEmpty())
        return QDir(in.plumkaHome).absolutePath();
    const QDir exe(in.executableDir);
    // A QDir made from an empty path means the working directory, which must not pass for the
    // executable's folder.
    if (!in.executableDir.isEmpty() &&
        (QFileInfo::exists(exe.filePath(QStringLiteral("plumka.ini"))) ||
         QFileInfo(exe.filePath(QStringLiteral("Skins"))).isDir()))
        return exe.absolutePath();
    const QString data = xdgBaseFolder(in.xdgDataHome, in.home, QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(data).absoluteFilePath(QStringLiteral("plumka")));
}

ProgramFolder::Inputs ProgramFolder::fromEnvironment()
{
    // Read before the application object exists, from the running binary itself.
    QString exe = QCoreApplication::instance()
                      ? QCoreApplication::applicationDirPath()
                      : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                            .absolutePath();
    return {qEnvironmentVariable("PLUMKA_HOME"), exe, qEnvironmentVariable("XDG_DATA_HOME"),
            QDir::homePath()};
}

namespace {

// mkdir -p that keeps the system's reason for the first folder it could not make.
bool makeFolder(const QString &folder, QString *reason)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QString path;
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), 0700) == 0)
            continue;
        // Kept at once, as stat() below may overwrite errno.
        const int error = errno;
        struct stat st;
        // stat() follows links, so a link to a folder is accepted as a folder.
        if (error == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        // A plain file in the way is reported as "not a directory" rather than as "file exists".
        if (reason)
            *reason = QString::fromLocal8Bit(::strerror(error == EEXIST ? ENOTDIR : error));
        return false;
    }
    return true;
}

} // namespace

QString ProgramFolder::installedSkins(const QString &executableDir)
{
    // From /usr/bin this gives /usr/bin/../share/plumka/Skins.
    return QDir(executableDir).absoluteFilePath(QStringLiteral("../share/plumka/Skins"));
}

// Fails only when a folder cannot be made, with the system's words in reason; the skin refresh has
// no say in the result.
bool ProgramFolder::prepare(const QString &folder, const QString &executableDir, QString *reason)
{
    QDir dir(folder);
    if (!makeFolder(folder, reason))
        return false;
    // Nothing installed (a portable copy, the build tree): start-up reports a missing skin.
    SkinRefresh::run(installedSkins(executableDir), dir.filePath(QStringLiteral("Skins")));
    return true;
}
