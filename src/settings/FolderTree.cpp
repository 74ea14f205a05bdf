#include "settings/FolderTree.h"

#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace {

// Folders only, and an expand arrow only where a folder holds folders: whether it does
// is read once per folder, when the list first draws it.
class FolderModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    bool hasChildren(const QModelIndex &parent) const override
    {
        if (!parent.isValid() || parent.column() > 0 || !QFileSystemModel::hasChildren(parent))
            return QFileSystemModel::hasChildren(parent);
        const QString path = filePath(parent);
        auto known = m_holdsFolders.constFind(path);
        if (known == m_holdsFolders.constEnd()) {
            QDirIterator folders(path, filter());
            known = m_holdsFolders.insert(path, folders.hasNext());
        }
        return *known;
    }

private:
    mutable QHash<QString, bool> m_holdsFolders;
};

} // namespace

FolderTree::FolderTree(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    header()->hide();
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Deep folders keep their whole names: the list scrolls sideways instead of cutting
    // every name down to "…".
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void FolderTree::reread()
{
    if (!m_model)
        return;
    // The list is not watched (see makeModel); a new model reads the folders afresh, so
    // a skin folder made since the last showing is listed.
    QFileSystemModel *old = m_model;
    QItemSelectionModel *oldSelection = selectionModel();
    m_model = nullptr;
    makeModel();
    delete oldSelection;
    delete old;
}

// The folders are read, and their icons looked up in the desktop's theme and file types,
// only once the list is first shown: start-up only needs the chosen path.
void FolderTree::showEvent(QShowEvent *event)
{
    if (!m_model)
        makeModel();
    QTreeView::showEvent(event);
}

void FolderTree::makeModel()
{
    m_model = new FolderModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    // Watching every opened folder (the home folder among them) would wake the program
    // whenever a file changes there, all the time it runs.
    m_model->setOption(QFileSystemModel::DontWatchForChanges);
    // Folders are read, and sorted, in the background: the ones above the chosen folder
    // arrive after it was scrolled to and push it out of view, so it is scrolled to
    // again as they come, until the user takes the list in hand.
    setModel(m_model);
    // Queued: the list takes the new rows in first.
    const auto keepInView = [this] {
        if (m_followCurrent && currentIndex().isValid())
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    connect(m_model, &QFileSystemModel::directoryLoaded, this, keepInView, Qt::QueuedConnection);
    connect(m_model, &QFileSystemModel::rowsInserted, this, keepInView, Qt::QueuedConnection);
    connect(m_model, &QFileSystemModel::layoutChanged, this, keepInView, Qt::QueuedConnection);
    if (!m_sliderWatched) {
        m_sliderWatched = true;
        connect(verticalScrollBar(), &QScrollBar::sliderPressed, this,
                [this] { m_followCurrent = false; });
    }
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    if (!m_root.isEmpty())
        setRootIndex(m_model->setRootPath(m_root));
    if (!m_path.isEmpty())
        showPath(m_path);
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
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_followCurrent = true;
}

bool FolderTree::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel)
        m_followCurrent = false;
    return QTreeView::viewportEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent *event)
{
    m_followCurrent = false;
    QTreeView::keyPressEvent(event);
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
