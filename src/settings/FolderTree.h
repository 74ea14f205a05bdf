#pragma once

#include <QTreeView>

class QFileSystemModel;

// The folder list `Dir1` of the skin chooser: the folders of one volume as a tree, with
// the chosen folder selected and opened.
class FolderTree : public QTreeView
{
    Q_OBJECT
public:
    explicit FolderTree(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Shows the volume's folders from `root` down.
    void setVolume(const QString &root);
    // Selects the folder and opens the way to it; false when it is no folder.
    bool setPath(const QString &path);
    // Reads the folders again (once shown): folders made meanwhile are listed.
    void reread();

signals:
    void pathChanged(const QString &path);
    // The list received the focus: the user is choosing a skin.
    void focused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void makeModel();
    void takePath(const QString &path);
    void showPath(const QString &clean);

    QFileSystemModel *m_model = nullptr;
    QString m_root;
    QString m_path;
    // The chosen folder is kept in view while the list fills, until the user acts in it.
    bool m_followCurrent = false;
    bool m_sliderWatched = false;
};
