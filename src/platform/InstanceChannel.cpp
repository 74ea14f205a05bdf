/*
 * Carries one short message from a second start to the running copy and an answer back. Both sides
 * work out the socket paths from the program folder alone, so a change to addresses() must reach
 * both. The listener gathers bytes per socket until an empty line ends them, answers, and only
 * then emits messageReceived; the sender blocks, trying each path in turn.
 */
#include "platform/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// A message is small: a file path and a few words.
constexpr qsizetype maxMessage = 64 * 1024;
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
    for (QLocalServer *server : std::as_const(m_servers))
        server->close(); // removes the socket file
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
        auto *server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(address);
        if (!server->listen(address)) {
            delete server;
            continue;
        }
        connect(server, &QLocalServer::newConnection, this, [this, server] { accept(server); });
        m_servers << server;
    }
    return !m_servers.isEmpty();
}

void InstanceChannel::accept(QLocalServer *server)
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes that arrived before readyRead was connected would not be announced again, so they
        // are read now.
        read(socket);
    }
}

void InstanceChannel::read(QLocalSocket *socket)
{
    // A message may come in pieces, so what came earlier is kept on the socket itself: "a\n"
    // waits, and a following "\n" completes it.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    if (buffer.size() > maxMessage) {
        socket->abort();
        return;
    }
    socket->setProperty("buffer", buffer);
    if (!buffer.endsWith("\n\n"))
        return;
    socket->setProperty("buffer", QByteArray());
    // Answered before it is acted on: the second start ends at once, also while the
    // action shows a message box.
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(buffer);
}

bool InstanceChannel::send(const QString &programFolder, const QByteArray &message, int timeoutMs)
{
    // Checked only after a full round, so even a timeout of 0 tries each address once, and a slow
    // round can run past it.
    const QDeadlineTimer deadline(timeoutMs);
    const QStringList tried = addresses(programFolder);
    do {
        for (const QString &address : tried) {
            QLocalSocket socket;
            socket.connectToServer(address);
            if (!socket.waitForConnected(500))
                continue;
            socket.write(message);
            socket.waitForBytesWritten(1000);
            QByteArray answer;
            while (!answer.contains('\n') && socket.waitForReadyRead(2000))
                answer += socket.readAll();
            answer += socket.readAll();
            if (answer.startsWith("ok"))
                return true;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}
