#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class LocalListener;
class QLocalSocket;

// How a second start reaches the copy that runs on the same program folder: a local
// socket in the user's runtime folder named after the program folder, and one beside the
// lock in the folder itself, so that a start with another runtime folder finds it too.
// Only the copy that holds the folder's lock listens; a message is a few text lines ended
// by an empty line, answered by "ok". A caller that has not said all within a few seconds,
// or says more than a message may hold, is let go without an answer.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    // The most one message may hold: a file path and a few words.
    static constexpr qsizetype maxMessage = 64 * 1024;
    // The most callers served at once; past it the one that waited longest is let go.
    static constexpr int maxCallers = 64;

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // The socket paths of a program folder, the one tried first first.
    static QStringList addresses(const QString &programFolder);

    // Listens on every address that takes a socket (sockets left there by a copy that has
    // ended are removed: only the lock's holder listens). False when none does.
    bool listen(const QString &programFolder);
    // Stops listening and lets every caller go unanswered (the program is ending: what
    // they ask would be lost).
    void close();
    // Asked before each answer: a message is taken only while it says yes.
    void setAccepting(std::function<bool()> accepting) { m_accepting = std::move(accepting); }
    // How long a caller may take to say all (tests shorten it).
    void setCallerTimeout(int ms) { m_callerTimeoutMs = ms; }
    int callers() const { return int(m_callers.size()); }

    // The second start: delivers the message and waits up to `answerMs` for the answer;
    // false when no copy listens or it let the message go unanswered. One try: the caller
    // decides whether to wait for the lock or try again.
    static bool send(const QString &programFolder, const QByteArray &message, int answerMs);

signals:
    void messageReceived(const QByteArray &message);

private:
    void accept(int fd);
    void read(QLocalSocket *socket);
    void letGo(QLocalSocket *socket);
    void letOldestGo();

    QList<LocalListener *> m_listeners;
    QList<QLocalSocket *> m_callers; // oldest first
    std::function<bool()> m_accepting;
    int m_callerTimeoutMs = 5000;
};
