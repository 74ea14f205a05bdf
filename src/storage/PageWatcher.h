#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Notices when the open page's file or the pages' folder changes, whoever changes them.
// A sync client or an editor that writes a new file and renames it over the page leaves
// the file watch on the old, gone file: the watch is laid again after every change. The
// bursts of events one write makes come out as one `changed`, a moment after the last;
// nothing runs while nothing changes.
class PageWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int settleMs = 300;

    explicit PageWatcher(QObject *parent = nullptr);

    // Watches the folder and the page file (and the page's own folder when it lies
    // elsewhere). An empty page watches the folder alone.
    void watch(const QString &folder, const QString &pagePath);
    QStringList watched() const;

signals:
    void changed();

private:
    void onEvent();
    void settle();
    void arm();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_folder;
    QString m_page;
};
