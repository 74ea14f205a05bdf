#include "editing/KeyTable.h"

#include <QKeyEvent>

namespace {

// Alt or Meta with Ctrl is some other chord; Shift is left out.
Qt::KeyboardModifiers chordOf(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

EditCommand KeyTable::commandForCode(int code)
{
    switch (code) {
    case 4:
        return EditCommand::Calculate;
    case 6:
        return EditCommand::Find;
    case 7:
        return EditCommand::ChoosePage;
    case 12:
        return EditCommand::InsertSeparator;
    case 14:
        return EditCommand::RunTask;
    case 15:
        return EditCommand::Settings;
    case 16:
        return EditCommand::FormattingPanel;
    case 17:
        return EditCommand::Exit;
    case 19:
        return EditCommand::SwitchMode;
    case 20:
        return EditCommand::Tray;
    default:
        return EditCommand::None;
    }
}

int KeyTable::characterCode(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (text.size() == 1 && text.at(0).unicode() < 0x20)
        return text.at(0).unicode();
    // Alt or Meta with Ctrl is some other chord, not a control character.
    const Qt::KeyboardModifiers chord = chordOf(modifiers);
    if (chord == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    return 0;
}

int KeyTable::characterCode(const QKeyEvent &event)
{
    return characterCode(event.key(), event.modifiers(), event.text());
}

EditCommand KeyTable::commandFor(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // By the key itself: whatever text a keyboard layout gives Ctrl+minus.
    const EditCommand tool = toolCommandFor(key, modifiers);
    if (tool != EditCommand::None)
        return tool;
    const int code = characterCode(key, modifiers, text);
    if (code == 6 && modifiers.testFlag(Qt::ShiftModifier))
        return EditCommand::FindAllPages;
    return commandForCode(code);
}

EditCommand KeyTable::toolCommandFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is part of typing "+" on most layouts, and the keypad's keys count alike.
    const Qt::KeyboardModifiers chord = chordOf(modifiers);
    if (key == Qt::Key_F3 && chord == Qt::NoModifier)
        return modifiers.testFlag(Qt::ShiftModifier) ? EditCommand::FindPrevious : EditCommand::FindNext;
    if (chord != Qt::ControlModifier)
        return EditCommand::None;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return EditCommand::ZoomIn;
    case Qt::Key_Minus:
        return EditCommand::ZoomOut;
    case Qt::Key_0:
        return EditCommand::ZoomReset;
    default:
        return EditCommand::None;
    }
}

EditCommand KeyTable::commandFor(const QKeyEvent &event)
{
    return commandFor(event.key(), event.modifiers(), event.text());
}
