#pragma once

#include "editing/EditCommand.h"

#include <Qt>

class QKeyEvent;

// The Ctrl+letter keys of the text window, told apart by their character code (Ctrl+D is
// 4, Ctrl+F 6 ...). Ctrl+Shift+letter gives the same code.
class KeyTable
{
public:
    // The command of a character code; EditCommand::None for every code not in the table.
    // Ctrl+G (7), free in the table, opens the page chooser.
    static EditCommand commandForCode(int code);

    // The control code a key press stands for, or 0. X11 delivers the code as the event's
    // text; other platforms (offscreen among them) leave the text empty or give the
    // letter, so a Ctrl+letter key is mapped from the key itself as well.
    static int characterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    static int characterCode(const QKeyEvent &event);

    // The command of a key press: the table's, Ctrl+Shift+F for the search across all
    // pages (Ctrl+F stays the find dialog), and the page tools' keys: F3 and Shift+F3 find
    // next and previous, Ctrl+plus, Ctrl+minus and Ctrl+0 zoom.
    static EditCommand commandFor(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    static EditCommand commandFor(const QKeyEvent &event);

private:
    static EditCommand toolCommandFor(int key, Qt::KeyboardModifiers modifiers);
};
