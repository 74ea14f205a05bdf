#include "app/SkinRefresh.h"

#include "platform/SafeSave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

using Digests = QMap<QString, QByteArray>; // relative path -> SHA-256 in hex

// Every file of a skin folder but the stamp, by its path inside the folder; none when a
// file cannot be read.
std::optional<Digests> digestsOf(const QString &folder)
{
    Digests digests;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        if (relative == QLatin1String(SkinRefresh::stampName))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!hash.addData(&file))
            return std::nullopt;
        digests.insert(relative, hash.result().toHex());
    }
    return digests;
}

// The stamp is a list of "digest  path" lines, as sha256sum writes them.
QByteArray stampText(const Digests &digests)
{
    QByteArray text;
    for (auto it = digests.cbegin(); it != digests.cend(); ++it)
        text += it.value() + "  " + it.key().toUtf8() + '\n';
    return text;
}

std::optional<Digests> readStamp(const QString &userSkin)
{
    QFile file(QDir(userSkin).filePath(QLatin1String(SkinRefresh::stampName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Digests digests;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype gap = line.indexOf("  ");
        if (gap > 0)
            digests.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
    }
    return digests;
}

bool writeStamp(const QString &userSkin, const Digests &digests)
{
    return SafeSave::write(QDir(userSkin).filePath(QLatin1String(SkinRefresh::stampName)),
                           stampText(digests));
}

// The installed skin with its stamp goes to a hidden folder beside the user's copy, which
// it then takes the place of: a start broken off half-way leaves either the old copy or
// the new one, never a mixture that would read as the user's edit ever after.
bool copyIn(const QString &installedSkin, const QString &userSkin, const Digests &installed)
{
    const QFileInfo user(userSkin);
    const QDir parent = user.dir();
    const QString staging = parent.filePath(QLatin1Char('.') + user.fileName() +
                                            QStringLiteral(".plumka-new"));
    const QString old = parent.filePath(QLatin1Char('.') + user.fileName() +
                                        QStringLiteral(".plumka-old"));
    QDir(staging).removeRecursively();
    QDir(old).removeRecursively();
    const QDir from(installedSkin);
    const QDir to(staging);
    bool ok = QDir().mkpath(staging);
    for (auto it = installed.cbegin(); ok && it != installed.cend(); ++it) {
        const QString target = to.filePath(it.key());
        ok = QDir().mkpath(QFileInfo(target).path()) &&
             QFile::copy(from.filePath(it.key()), target);
    }
    ok = ok && writeStamp(staging, installed);
    if (ok && user.exists())
        ok = QDir().rename(userSkin, old);
    ok = ok && QDir().rename(staging, userSkin);
    if (!ok) {
        // Whatever happened, the user's copy is back where it was.
        if (!QFileInfo::exists(userSkin) && QFileInfo::exists(old))
            QDir().rename(old, userSkin);
        QDir(staging).removeRecursively();
        return false;
    }
    QDir(old).removeRecursively();
    return true;
}

} // namespace

namespace SkinRefresh {

Outcome refresh(const QString &installedSkin, const QString &userSkin)
{
    const std::optional<Digests> installed = digestsOf(installedSkin);
    if (!installed)
        return Outcome::Failed;
    if (!QFileInfo::exists(userSkin))
        return copyIn(installedSkin, userSkin, *installed) ? Outcome::Copied : Outcome::Failed;
    if (!QFileInfo(userSkin).isDir())
        return Outcome::Kept;
    const std::optional<Digests> current = digestsOf(userSkin);
    if (!current)
        return Outcome::Failed;
    const std::optional<Digests> stamp = readStamp(userSkin);
    // A copy from before the stamps: the same files are taken as ours; other files may be
    // the user's work.
    if (!stamp) {
        if (*current != *installed)
            return Outcome::Kept;
        return writeStamp(userSkin, *installed) ? Outcome::Current : Outcome::Failed;
    }
    if (*current != *stamp)
        return Outcome::Kept;
    if (*current == *installed)
        return Outcome::Current;
    return copyIn(installedSkin, userSkin, *installed) ? Outcome::Replaced : Outcome::Failed;
}

QMap<QString, Outcome> run(const QString &installedSkins, const QString &userSkins)
{
    QMap<QString, Outcome> outcomes;
    const QFileInfo source(installedSkins);
    if (!source.isDir() || source.canonicalFilePath() == QFileInfo(userSkins).canonicalFilePath())
        return outcomes;
    const QDir from(installedSkins);
    const QDir to(userSkins);
    for (const QString &name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        outcomes.insert(name, refresh(from.filePath(name), to.filePath(name)));
    return outcomes;
}

} // namespace SkinRefresh
