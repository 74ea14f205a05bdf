#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// A listening local socket that stays open whatever accepting a caller costs: at the
// descriptor limit it asks for room (its owner lets an idle caller go), turns the caller
// at the door away when there is none, and listens on; an accept that fails otherwise
// pauses it for a moment. (QLocalServer closes itself for good on the first failed
// accept.) The socket file is the owner's alone and goes with the listener.
class LocalListener : public QObject
{
    Q_OBJECT
public:
    explicit LocalListener(QObject *parent = nullptr);
    ~LocalListener() override;

    // Replaces a socket left at `path` by a process that has ended; false when nothing can
    // listen there.
    bool listen(const QString &path);
    void close();
    bool listening() const { return m_fd >= 0; }

signals:
    // A caller's connected socket (non-blocking, closed on exec); the slot owns it.
    void accepted(int fd);
    // No descriptor is free for the next caller: a slot may close one now.
    void descriptorsShort();

private:
    void acceptAll();
    int acceptOne();
    void pause();

    int m_fd = -1;
    int m_spare = -1; // a descriptor kept back for turning a caller away at the limit
    QString m_path;
    unsigned long long m_inode = 0; // of the socket file made here
    QSocketNotifier *m_notifier = nullptr;
};
