/*
 * Builds the journal folder's path from the environment, the host and the program folder, without
 * creating it. forProgramFolder() gathers these inputs from the system, and folderFor() works on
 * its arguments alone, so the same inputs give the same folder on each start.
 */
#include "storage/JournalPlace.h"

#include "platform/XdgBaseFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSysInfo>

namespace JournalPlace {

namespace {

// A name that is one safe path component whatever the host or folder is called.
QString component(const QString &text, const QString &fallback)
{
    QString out;
    for (const QChar ch : text) {
        const bool plain = ch.isLetterOrNumber() || ch == QLatin1Char('-') ||
                           ch == QLatin1Char('_') || ch == QLatin1Char('.');
        out += plain ? ch : QLatin1Char('_');
    }
    // Leading dots go, so ".." cannot climb to a parent folder; it ends up empty and the fallback
    // is used.
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out.truncate(64);
    return out.isEmpty() ? fallback : out;
}

} // namespace

QString folderFor(const Inputs &in)
{
    const QString base = xdgBaseFolder(in.xdgStateHome, in.home, QStringLiteral(".local/state"));
    const QString folder = QDir::cleanPath(in.programFolder);
    // Folders with the same last name, or names that component() makes alike, differ by these 16
    // hex digits of the path's hash.
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = component(QDir(folder).dirName(), QStringLiteral("plumka")) +
                         QLatin1Char('-') + QString::fromLatin1(hash);
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("plumka/") +
                                               component(in.host, QStringLiteral("host")) +
                                               QLatin1Char('/') + name));
}

QString forProgramFolder(const QString &programFolder)
{
    Inputs in;
    in.xdgStateHome = qEnvironmentVariable("XDG_STATE_HOME");
    in.home = QDir::homePath();
    // Hosts made from one image often share a name; the machine id tells them apart.
    const QByteArray id = QSysInfo::machineUniqueId();
    in.host = QSysInfo::machineHostName();
    if (!id.isEmpty())
        in.host += QLatin1Char('-') + QString::fromLatin1(id.left(12));
    // The hash depends on the path's spelling, so a relative path is made absolute first.
    in.programFolder = QDir(programFolder).absolutePath();
    return folderFor(in);
}

} // namespace JournalPlace
