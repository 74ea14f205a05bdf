/*
 * Looks each window up through its getter at the moment it is needed, so showing and hiding pass
 * over windows that do not exist yet or no longer do.
 */
#include "tray/WidgetTrayWindows.h"

void WidgetTrayWindows::set(TrayWindow w, QWidget *widget)
{
    // Turns null once the widget is deleted, so the getter never hands out a dangling pointer.
    QPointer<QWidget> guarded(widget);
    m_getters[int(w)] = [guarded] { return guarded.data(); };
}

QWidget *WidgetTrayWindows::widget(TrayWindow w) const
{
    const Getter &getter = m_getters[int(w)];
    // An unregistered window has an empty function here, and calling that would throw.
    return getter ? getter() : nullptr;
}

bool WidgetTrayWindows::isVisible(TrayWindow w) const
{
    const QWidget *window = widget(w);
    return window && window->isVisible();
}

void WidgetTrayWindows::show(TrayWindow w)
{
    if (QWidget *window = widget(w)) {
        window->show();
        // A window minimised when the program went to the tray comes back as a window.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
}

void WidgetTrayWindows::hide(TrayWindow w)
{
    if (QWidget *window = widget(w))
        window->hide();
}
