#include "platform/LockFileInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString LockFileInstance::lockPath(const QString &programFolder)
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

bool LockFileInstance::acquire(const QString &programFolder)
{
    m_lock = std::make_unique<QLockFile>(lockPath(programFolder));
    m_lock->setStaleLockTime(0); // never age out a live owner; dead owners are detected
    return m_lock->tryLock(0);
}
