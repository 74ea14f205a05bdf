/*
 * Turns key presses that KeyTable maps to a command into a signal and swallows them, leaving other
 * events alone.
 */
#include "editing/EditKeys.h"

#include "editing/KeyTable.h"

#include <QKeyEvent>

bool EditKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const EditCommand c = KeyTable::commandFor(*static_cast<QKeyEvent *>(event));
    if (c == EditCommand::None)
        return false;
    emit command(c);
    return true;
}
