#include "settings/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

FolderTree::FolderTree(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    header()->hide();
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The folders are read, and their icons looked up in the desktop's theme and file types,
// only once the list is first shown: start-up only needs the chosen path.
void FolderTree::showEvent(QShowEvent *event)
{
    if (!m_model) {
        m_model = new QFileSystemModel(this);
        m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        m_model->setReadOnly(true);
        // Watching every opened folder (the home folder among them) would wake the program
        // whenever a file changes there, all the time it runs.
        m_model->setOption(QFileSystemModel::DontWatchForChanges);
        setModel(m_model);
        for (int column = 1; column < m_model->columnCount(); ++column)
            hideColumn(column);
        if (!m_root.isEmpty())
            setRootIndex(m_model->setRootPath(m_root));
        if (!m_path.isEmpty())
            showPath(m_path);
    }
    QTreeView::showEvent(event);
}

void FolderTree::setVolume(const QString &root)
{
    m_root = QDir::cleanPath(root);
    if (m_model)
        setRootIndex(m_model->setRootPath(m_root));
}

bool FolderTree::setPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (m_model)
        showPath(clean);
    takePath(clean);
    return true;
}

// Selects the folder in the list and opens the way to it; the volume's root and folders
// outside it leave nothing selected.
void FolderTree::showPath(const QString &clean)
{
    const QModelIndex index = m_model->index(clean);
    if (!index.isValid() || clean == m_root) {
        clearSelection();
        return;
    }
    for (QModelIndex up = index.parent(); up.isValid() && up != rootIndex(); up = up.parent())
        expand(up);
    expand(index);
    setCurrentIndex(index);
    scrollTo(index);
}

void FolderTree::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    emit focused();
}

void FolderTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.isValid() && m_model)
        takePath(m_model->filePath(current));
}

void FolderTree::takePath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged(path);
}
