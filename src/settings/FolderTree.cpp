#include "settings/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

FolderTree::FolderTree(QWidget *parent) : QTreeView(parent), m_model(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("Dir1"));
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    // Watching every opened folder (the home folder among them) would wake the program
    // whenever a file changes there, all the time it runs.
    m_model->setOption(QFileSystemModel::DontWatchForChanges);
    setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    header()->hide();
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FolderTree::setVolume(const QString &root)
{
    m_root = QDir::cleanPath(root);
    setRootIndex(m_model->setRootPath(m_root));
}

bool FolderTree::setPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const QModelIndex index = m_model->index(clean);
    if (!index.isValid() || clean == m_root) {
        clearSelection();
        takePath(clean);
        return true;
    }
    for (QModelIndex up = index.parent(); up.isValid() && up != rootIndex(); up = up.parent())
        expand(up);
    expand(index);
    setCurrentIndex(index);
    scrollTo(index);
    takePath(clean);
    return true;
}

void FolderTree::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    emit focused();
}

void FolderTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.isValid())
        takePath(m_model->filePath(current));
}

void FolderTree::takePath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged(path);
}
