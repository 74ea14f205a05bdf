#pragma once

#include "editing/EditCommand.h"

#include <QMenu>

// The context menu of the text window, built once and popped up at the pointer on a
// right-button press. Each item is a QAction named after the menu item (mnuCopy, mnuCut,
// ...). The key names beside the captions are labels only: the keys themselves are
// handled by EditKeys, or not at all (Ctrl+Ins, Shift+Del, Shift+Ins reach the control).
class PopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    // The item of a command, for enabling or checking by its owner; null if none.
    QAction *action(EditCommand command) const;

signals:
    void command(EditCommand command);

private:
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QString &keyLabel,
                     EditCommand command, const QIcon &icon = {});
    void addSeparatorItem(QMenu *menu, const char *name);
};
