#include "storage/PageWatcher.h"

#include <QFileInfo>

PageWatcher::PageWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setObjectName(QStringLiteral("tPageWatch"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &PageWatcher::settle);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &PageWatcher::onEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &PageWatcher::onEvent);
}

void PageWatcher::watch(const QString &folder, const QString &pagePath)
{
    if (!folder.isEmpty() && !pagePath.isEmpty() &&
        QFileInfo(folder).absoluteFilePath() == m_folder &&
        QFileInfo(pagePath).absoluteFilePath() == m_page)
        return arm();
    if (const QStringList old = m_watcher.files() + m_watcher.directories(); !old.isEmpty())
        m_watcher.removePaths(old);
    m_folder = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    m_page = pagePath.isEmpty() ? QString() : QFileInfo(pagePath).absoluteFilePath();
    arm();
}

QStringList PageWatcher::watched() const
{
    return m_watcher.directories() + m_watcher.files();
}

void PageWatcher::onEvent()
{
    m_settle.start();
}

void PageWatcher::settle()
{
    // The file's watch may still follow the inode that was renamed over.
    if (m_watcher.files().contains(m_page))
        m_watcher.removePath(m_page);
    arm();
    emit changed();
}

// Lays every watch that is missing: a replaced page file dropped out of the watch, a
// deleted one comes back later under the same name.
void PageWatcher::arm()
{
    QStringList wanted;
    if (!m_folder.isEmpty())
        wanted << m_folder;
    if (!m_page.isEmpty()) {
        const QFileInfo page(m_page);
        wanted << page.absolutePath();
        if (page.isFile())
            wanted << m_page;
    }
    wanted.removeDuplicates();
    const QStringList have = watched();
    for (const QString &path : std::as_const(wanted))
        if (!have.contains(path))
            m_watcher.addPath(path);
}
