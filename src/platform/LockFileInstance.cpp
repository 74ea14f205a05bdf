#include "platform/LockFileInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString LockFileInstance::folderLockPath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral(".plumka.lock"));
}

QString LockFileInstance::runtimeLockPath(const QString &programFolder)
{
    const QFileInfo info(programFolder);
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("plumka-%1.lock").arg(QString::fromLatin1(hash)));
}

bool LockFileInstance::tryPath(const QString &path)
{
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0); // never age out a live owner; dead owners are detected
    return m_lock->tryLock(0);
}

bool LockFileInstance::acquire(const QString &programFolder)
{
    // The lock lives with the pages it protects, so every session and every value of
    // XDG_RUNTIME_DIR sees the same one. Only a folder that takes no new file falls back
    // to the user's runtime folder.
    if (tryPath(folderLockPath(programFolder)))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError)
        return false; // another copy runs on this folder
    return tryPath(runtimeLockPath(programFolder));
}
