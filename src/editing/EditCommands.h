#pragma once

#include "editing/EditCommand.h"

#include <QLocale>
#include <QObject>

class Clock;
class QTextEdit;

// The editing commands of the context menu and the Ctrl+letter keys, acting on the
// selection of the text control. Every change goes through the control's cursor, so each
// command is one step of the control's undo.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    // `clock` gives the time for Insert date and time and must outlive this object;
    // `locale` decides the decimal separator of Calculate expression.
    EditCommands(QTextEdit *edit, const Clock *clock, const QLocale &locale = QLocale(),
                 QObject *parent = nullptr);

    // Runs an editing command; returns false, doing nothing, for a window command.
    bool run(EditCommand command);

    // Puts the selection on the clipboard as plain text only, replacing all it held.
    void Copy();
    // Copy, then removes the selection.
    void Cut();
    // Inserts the clipboard's plain text with the format at the caret. A picture on the
    // clipboard is not inserted: the page keeps text only.
    void Paste();
    void InsertDateTime();
    void InsertSeparator();
    // Empties the page; Ctrl+Z brings it back.
    void ClearAll();
    // Replaces the selection by its value (0 for an empty selection). A selection that is
    // no valid expression, or whose arithmetic fails, is left as it is and the user hears
    // a beep; returns false then.
    bool CalculateExpression();

private:
    void replaceSelection(const QString &text);

    QTextEdit *m_edit;
    const Clock *m_clock;
    QLocale m_locale;
};
