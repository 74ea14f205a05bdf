/*
 * Holds one stay-on-top flag and a list of windows, and writes the flag to a window's native
 * handle when the flag changes or the window is shown. Windows enter the list through add(),
 * called directly or from adopt() once watchDialogs() has set the filter on `app`. apply() touches
 * visible windows; a hidden one gets the current flag at its next Show event.
 */
#include "app/AlwaysOnTop.h"

#include "platform/WindowHints.h"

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
    // A destroyed window leaves a null QPointer behind; such entries are dropped here.
    m_windows.removeAll(nullptr);
    if (m_windows.contains(window))
        return;
    m_windows.append(window);
    window->installEventFilter(this);
    if (window->isVisible())
        place(window);
}

void AlwaysOnTop::watchDialogs(QObject *app, const QList<QWidget *> &owners)
{
    m_owners.clear();
    for (QWidget *w : owners)
        m_owners.append(w);
    // A later call replaces the owners but installs no second filter, so `app` counts the first
    // time.
    if (!m_watching)
        app->installEventFilter(this);
    m_watching = true;
}

bool AlwaysOnTop::eventFilter(QObject *watched, QEvent *event)
{
    // Native QWindow objects can pass through this filter too; the widget check makes the cast
    // below valid.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (m_windows.contains(w))
            place(w);
        else if (m_watching && w->isWindow())
            adopt(w);
    }
    return QObject::eventFilter(watched, event);
}

// The Show event comes before the native window is mapped, so the owner and the layer
// are in place when the window manager first sees the box.
void AlwaysOnTop::adopt(QWidget *dialog)
{
    const Qt::WindowType type = dialog->windowType();
    if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Window)
        return;
    QWindow *handle = dialog->windowHandle();
    if (!handle)
        return;
    if (!handle->transientParent()) {
        for (const auto &owner : std::as_const(m_owners)) {
            if (owner && owner->isVisible() && owner != dialog && owner->windowHandle()) {
                handle->setTransientParent(owner->windowHandle());
                break;
            }
        }
    }
    add(dialog);
}

void AlwaysOnTop::setHint(QWidget *window, bool on)
{
    QWindow *handle = window->windowHandle();
    if (handle && bool(handle->flags() & Qt::WindowStaysOnTopHint) != on) {
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
        WindowHints::reapply(window);
    }
}

void AlwaysOnTop::place(QWidget *window) const
{
    setHint(window, m_on);
}
