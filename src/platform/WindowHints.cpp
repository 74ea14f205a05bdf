/*
 * Holds the program-wide hints pointer and routes frame requests and window activation through it.
 * Qt's own calls come first in bringForward(), so it works with no hints installed.
 */
#include "platform/WindowHints.h"

#include <QWidget>

namespace {
WindowHints *current = nullptr;
} // namespace

void WindowHints::install(WindowHints *hints)
{
    current = hints;
}

WindowHints *WindowHints::installed()
{
    return current;
}

void WindowHints::reapply(QWidget *window)
{
    if (!current || !window || !window->isWindow())
        return;
    if (const auto rule = WindowRules::forWindow(window->objectName()))
        current->apply(window, *rule);
}

void WindowHints::bringForward(QWidget *window)
{
    if (!window)
        return;
    window->show();
    // Clears just this bit, so a maximised window comes back maximised.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    if (current)
        current->activate(window);
}
