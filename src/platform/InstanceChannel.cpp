#include "platform/InstanceChannel.h"

#include "platform/LocalListener.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace {

// The longest path a local socket takes (sun_path, its final NUL excluded).
constexpr qsizetype maxSocketPath = 107;

// canonicalFilePath() is empty for a folder that does not exist, hence the absolute path;
// otherwise links are resolved, so two routes to one folder give one hash.
QString canonical(const QString &folder)
{
    const QFileInfo info(folder);
    return info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
}

} // namespace

InstanceChannel::InstanceChannel(QObject *parent) : QObject(parent) {}

InstanceChannel::~InstanceChannel()
{
    close();
}

QStringList InstanceChannel::addresses(const QString &programFolder)
{
    QStringList out;
    // Sixteen hex digits are the first 8 bytes of the digest: the name stays short however deep
    // the folder lies.
    const QByteArray hash =
        QCryptographicHash::hash(canonical(programFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    out << QDir(runtime).filePath(
        QStringLiteral("plumka-%1.socket").arg(QString::fromLatin1(hash)));
    const QString beside =
        QDir(canonical(programFolder)).filePath(QStringLiteral(".plumka.socket"));
    // Counted in encoded bytes, not characters: 60 Cyrillic letters take 120 bytes in UTF-8 and
    // are already too long.
    if (QFile::encodeName(beside).size() <= maxSocketPath)
        out << beside;
    return out;
}

bool InstanceChannel::listen(const QString &programFolder)
{
    for (const QString &address : addresses(programFolder)) {
        auto *listener = new LocalListener(this);
        if (!listener->listen(address)) {
            delete listener;
            continue;
        }
        connect(listener, &LocalListener::accepted, this, &InstanceChannel::accept);
        connect(listener, &LocalListener::descriptorsShort, this, &InstanceChannel::letOldestGo);
        m_listeners << listener;
    }
    return !m_listeners.isEmpty();
}

void InstanceChannel::close()
{
    qDeleteAll(m_listeners); // removes the socket files
    m_listeners.clear();
    while (!m_callers.isEmpty())
        letGo(m_callers.first());
}

void InstanceChannel::accept(int fd)
{
    if (m_callers.size() >= maxCallers)
        letOldestGo();
    auto *socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    m_callers << socket;
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { letGo(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    // A caller that says nothing holds a descriptor: a few seconds are enough for any start.
    QTimer::singleShot(m_callerTimeoutMs, socket, [this, socket] { letGo(socket); });
    read(socket);
}

void InstanceChannel::letGo(QLocalSocket *socket)
{
    if (!m_callers.removeOne(socket))
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void InstanceChannel::letOldestGo()
{
    if (!m_callers.isEmpty())
        letGo(m_callers.first());
}

void InstanceChannel::read(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    if (buffer.size() > maxMessage) {
        letGo(socket);
        return;
    }
    socket->setProperty("buffer", buffer);
    if (!buffer.endsWith("\n\n"))
        return;
    if (m_accepting && !m_accepting()) {
        letGo(socket);
        return;
    }
    m_callers.removeOne(socket);
    socket->disconnect(this);
    // Answered before it is acted on: the second start ends at once, also while the
    // action shows a message box.
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QLocalSocket::UnconnectedState)
        socket->deleteLater();
    emit messageReceived(buffer);
}

bool InstanceChannel::send(const QString &programFolder, const QByteArray &message, int answerMs)
{
    for (const QString &address : addresses(programFolder)) {
        QLocalSocket socket;
        socket.connectToServer(address);
        if (!socket.waitForConnected(500))
            continue;
        socket.write(message);
        socket.waitForBytesWritten(1000);
        // Once the message is out, the copy may act on it: it is never sent twice, and a
        // copy busy for a moment is waited for.
        const QDeadlineTimer deadline(answerMs);
        QByteArray answer;
        while (!answer.contains('\n') && socket.state() == QLocalSocket::ConnectedState &&
               socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            answer += socket.readAll();
        answer += socket.readAll();
        if (answer.startsWith("ok"))
            return true;
        if (socket.state() != QLocalSocket::ConnectedState)
            continue; // let go unanswered (the copy is ending): the next address, or none
        return false;
    }
    return false;
}
