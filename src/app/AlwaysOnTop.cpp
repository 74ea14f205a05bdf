#include "app/AlwaysOnTop.h"

#include <QWindow>

void AlwaysOnTop::apply(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    m_on = mode == 1;
    for (const auto &w : m_windows) {
        if (w)
            place(w);
    }
}

void AlwaysOnTop::add(QWidget *window)
{
    m_windows.append(window);
    place(window);
}

void AlwaysOnTop::place(QWidget *window) const
{
    // A visible window gets the hint on its native window, which keeps it where it is
    // (the widget's own flag would recreate and hide it). A hidden one takes the widget
    // flag: an early native window with a changed hint loses track of its position
    // under some window managers.
    if (window->isVisible() && window->windowHandle())
        window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, m_on);
    else
        window->setWindowFlag(Qt::WindowStaysOnTopHint, m_on);
}
