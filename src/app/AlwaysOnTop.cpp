#include "app/AlwaysOnTop.h"

#include <QEvent>
#include <QWindow>

void AlwaysOnTop::apply(int mode)
{
    if (mode != 0 && mode != 1)
        return;
    m_on = mode == 1;
    for (const auto &w : m_windows) {
        if (w && w->isVisible())
            place(w);
    }
}

void AlwaysOnTop::add(QWidget *window)
{
    m_windows.append(window);
    window->installEventFilter(this);
    if (window->isVisible())
        place(window);
}

bool AlwaysOnTop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        place(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

void AlwaysOnTop::place(QWidget *window) const
{
    QWindow *handle = window->windowHandle();
    if (handle && bool(handle->flags() & Qt::WindowStaysOnTopHint) != m_on)
        handle->setFlag(Qt::WindowStaysOnTopHint, m_on);
}
