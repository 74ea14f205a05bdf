#include "editing/StructureEditing.h"

#include "editing/ListCommands.h"
#include "editing/TableCommands.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>

StructureEditing::StructureEditing(QTextEdit *edit, QMenu *menu, QObject *parent)
    : QObject(parent), m_edit(edit)
{
    addMenus(menu);
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
}

void StructureEditing::addMenus(QMenu *menu)
{
    // Before the separator over the tray and exit items.
    QAction *before = menu->findChild<QAction *>(QStringLiteral("mnuSeparator2"));
    auto *table = new QMenu(tr("Таблица"), menu);
    table->setObjectName(QStringLiteral("mnuTable"));
    table->menuAction()->setObjectName(QStringLiteral("mnuTable"));
    addItem(table, "mnuTableInsert", tr("Вставить таблицу"), {}, Command::InsertTable);
    table->addSeparator();
    m_tableOnly = {
        addItem(table, "mnuTableAddRow", tr("Добавить строку"), {}, Command::AddRow),
        addItem(table, "mnuTableAddColumn", tr("Добавить столбец"), {}, Command::AddColumn),
        addItem(table, "mnuTableRemoveRow", tr("Удалить строку"), {}, Command::RemoveRow),
        addItem(table, "mnuTableRemoveColumn", tr("Удалить столбец"), {}, Command::RemoveColumn),
    };
    auto *lists = new QMenu(tr("Списки"), menu);
    lists->setObjectName(QStringLiteral("mnuLists"));
    lists->menuAction()->setObjectName(QStringLiteral("mnuLists"));
    addItem(lists, "mnuBulletList", tr("Маркированный список"), QStringLiteral("Ctrl+Shift+B"),
            Command::BulletList);
    addItem(lists, "mnuNumberedList", tr("Нумерованный список"), QStringLiteral("Ctrl+Shift+E"),
            Command::NumberedList);
    addItem(lists, "mnuChecklist", tr("Список дел"), QStringLiteral("Ctrl+Shift+G"),
            Command::Checklist);
    addItem(lists, "mnuToggleCheck", tr("Отметить пункт"), QStringLiteral("Ctrl+Shift+K"),
            Command::ToggleCheck);
    menu->insertMenu(before, table);
    menu->insertMenu(before, lists);
}

QAction *StructureEditing::addItem(QMenu *menu, const char *name, const QString &caption,
                                   const QString &keys, Command command)
{
    // The keys after a tab are a label in the shortcut column; this object handles them.
    QAction *a = menu->addAction(keys.isEmpty() ? caption : caption + u'\t' + keys);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, command] { run(command); });
    return a;
}

void StructureEditing::prepareMenu(QPoint globalAt)
{
    QTextCursor at = m_edit->cursorForPosition(m_edit->viewport()->mapFromGlobal(globalAt));
    if (!at.currentTable())
        at = m_edit->textCursor();
    m_menuCursor = at.currentTable() ? at : QTextCursor();
    for (QAction *a : std::as_const(m_tableOnly))
        a->setEnabled(!m_menuCursor.isNull() && editable());
}

bool StructureEditing::editable() const
{
    return !m_edit->isReadOnly();
}

bool StructureEditing::run(Command command)
{
    if (!editable())
        return false;
    QTextCursor cursor = m_edit->textCursor();
    QTextCursor cell = m_menuCursor.isNull() ? cursor : m_menuCursor;
    m_menuCursor = QTextCursor();
    bool done = true;
    switch (command) {
    case Command::InsertTable:
        TableCommands::insertTable(cursor);
        m_edit->setTextCursor(cursor);
        break;
    case Command::AddRow: done = TableCommands::addRow(cell); break;
    case Command::AddColumn: done = TableCommands::addColumn(cell); break;
    case Command::RemoveRow: done = TableCommands::removeRow(cell); break;
    case Command::RemoveColumn: done = TableCommands::removeColumn(cell); break;
    case Command::BulletList: ListCommands::toggleList(cursor, QTextListFormat::ListDisc); break;
    case Command::NumberedList:
        ListCommands::toggleList(cursor, QTextListFormat::ListDecimal);
        break;
    case Command::Checklist: ListCommands::toggleChecklist(cursor); break;
    case Command::ToggleCheck: done = ListCommands::toggleCheck(cursor); break;
    }
    m_edit->ensureCursorVisible();
    return done;
}

bool StructureEditing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        return key(static_cast<QKeyEvent *>(event));
    if (watched == m_edit->viewport() && event->type() == QEvent::MouseButtonPress)
        return click(static_cast<QMouseEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool StructureEditing::key(QKeyEvent *event)
{
    if (!editable())
        return false;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                              Qt::MetaModifier);
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (event->key()) {
        case Qt::Key_B: return run(Command::BulletList);
        case Qt::Key_E: return run(Command::NumberedList);
        case Qt::Key_G: return run(Command::Checklist);
        case Qt::Key_K: run(Command::ToggleCheck); return true;
        default: return false;
        }
    }
    QTextCursor cursor = m_edit->textCursor();
    bool done = false;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier)
        done = ListCommands::enter(cursor);
    else if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier)
        done = ListCommands::changeLevel(cursor, +1);
    else if (event->key() == Qt::Key_Backtab)
        done = ListCommands::changeLevel(cursor, -1);
    if (done) {
        m_edit->setTextCursor(cursor);
        m_edit->ensureCursorVisible();
    }
    return done;
}

// A press on the box of a checklist item ticks or opens it, and the caret stays where it
// was.
bool StructureEditing::click(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier ||
        !editable())
        return false;
    const QPoint at = event->position().toPoint();
    const QTextCursor hit = m_edit->cursorForPosition(at);
    const QTextBlock block = hit.block();
    if (!ListCommands::isChecklistItem(block))
        return false;
    QTextCursor boxStart(block);
    QTextCursor boxEnd(block);
    boxEnd.movePosition(QTextCursor::NextCharacter);
    const QRect start = m_edit->cursorRect(boxStart);
    const QRect end = m_edit->cursorRect(boxEnd);
    if (at.x() < start.left() || at.x() > end.right() || at.y() < start.top() ||
        at.y() > start.bottom())
        return false;
    QTextCursor box(block);
    ListCommands::toggleCheck(box);
    return true;
}
