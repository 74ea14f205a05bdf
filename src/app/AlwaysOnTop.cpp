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
    // Toggling the hint on the native window keeps the window where it is; doing it on
    // the widget would recreate (and hide) a visible window.
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, m_on);
}
