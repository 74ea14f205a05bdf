#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// How a second start reaches the copy that runs on the same program folder: a local
// socket in the user's runtime folder named after the program folder, and one beside the
// lock in the folder itself, so that a start with another runtime folder finds it too.
// Only the copy that holds the folder's lock listens; a message is a few text lines ended
// by an empty line, answered by "ok".
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // The socket paths of a program folder, the one tried first first.
    static QStringList addresses(const QString &programFolder);

    // Listens on every address that takes a socket (sockets left there by a copy that has
    // ended are removed: only the lock's holder listens). False when none does.
    bool listen(const QString &programFolder);

    // The second start: delivers the message and waits for the answer. Retries while the
    // running copy is still getting up; false when no copy answered within `timeoutMs`.
    static bool send(const QString &programFolder, const QByteArray &message, int timeoutMs);

signals:
    void messageReceived(const QByteArray &message);

private:
    void accept(QLocalServer *server);
    void read(QLocalSocket *socket);

    QList<QLocalServer *> m_servers;
};
