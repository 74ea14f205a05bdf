#pragma once

#include "platform/WindowRules.h"

class QWidget;

// The window manager's side of the program's windows: the frame each window asks for,
// and bringing a window forward. X11WindowHints talks to the X server; tests use
// FakeWindowHints. Widgets never talk to the window system themselves: they call
// bringForward(), which goes through the installed hints.
class WindowHints
{
public:
    virtual ~WindowHints() = default;

    // Asks the window manager for the frame `rule` gives; the window has its native window.
    virtual void apply(QWidget *window, const WindowRules::Rule &rule) = 0;
    // Tells the window manager to show the window, out of the minimised state, above the
    // others and with the keyboard (what the desktop's own task list does).
    virtual void activate(QWidget *window) = 0;

    // The hints in use for the whole program; null: Qt's own means only.
    static void install(WindowHints *hints);
    static WindowHints *installed();

    // Asks again for the frame of the window's rule: Qt writes its own hints whenever a
    // window's flags change (the stay-on-top layer does).
    static void reapply(QWidget *window);

    // Every command that shows a window goes through here: a hidden window is shown, a
    // minimised one comes back, and it is raised above the others and takes the keyboard.
    static void bringForward(QWidget *window);
};
