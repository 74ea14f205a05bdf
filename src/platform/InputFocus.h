#pragma once

class QWidget;

// Puts the keyboard on a control of the program and its window, at once. Asking the window
// manager to activate a window takes effect only when it gets round to it; on a busy
// desktop that is seconds after a box of the program closed, and the keys typed meanwhile
// go to the window under the pointer or to the desktop itself, where they are lost. While
// the keyboard is with the program or with no window at all, the X focus is set here
// directly; a window of another program that holds it is asked through the window manager,
// as before.
class InputFocus
{
public:
    static void giveTo(QWidget *control);
};
