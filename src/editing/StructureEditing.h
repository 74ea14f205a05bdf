#pragma once

#include <QObject>
#include <QPoint>
#include <QTextCursor>

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QTextEdit;

// Tables, lists and checklists in the text window: their items in the context menu
// (submenus "Таблица" and "Списки" before the tray and exit items) and their keys:
// Ctrl+Shift+B a bulleted list, Ctrl+Shift+E a numbered list, Ctrl+Shift+G a checklist,
// Ctrl+Shift+K ticks or opens the boxes; Enter goes on with a checklist and ends it on an
// empty item; Tab and Shift+Tab move list and checklist items a level in and out. A click
// on a checklist's box ticks or opens it.
class StructureEditing : public QObject
{
    Q_OBJECT
public:
    StructureEditing(QTextEdit *edit, QMenu *menu, QObject *parent = nullptr);

    // Before the menu shows at `globalAt`: the table items act on the cell clicked, and
    // are there only in a table.
    void prepareMenu(QPoint globalAt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Command {
        InsertTable, AddRow, AddColumn, RemoveRow, RemoveColumn,
        BulletList, NumberedList, Checklist, ToggleCheck,
    };
    void addMenus(QMenu *menu);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     Command command);
    bool run(Command command);
    bool key(QKeyEvent *event);
    bool click(QMouseEvent *event);
    bool editable() const;

    QTextEdit *m_edit;
    QList<QAction *> m_tableOnly;
    QTextCursor m_menuCursor; // where the menu was opened, in a table; null elsewhere
};
