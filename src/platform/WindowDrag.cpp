/*
 * Drags a window by filtering the events of the pressed widget, which holds the mouse grab
 * meanwhile. Mouse events are swallowed until the left button's release, which ends the grab and
 * the filter, emits finished() and schedules deletion.
 */
#include "platform/WindowDrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

WindowDrag *WindowDrag::start(QWidget *window, QWidget *source, QPoint globalPress)
{
    return new WindowDrag(window, source, globalPress);
}

WindowDrag::WindowDrag(QWidget *window, QWidget *source, QPoint globalPress)
    : QObject(source), m_window(window), m_source(source), m_pressGlobal(globalPress),
      m_windowStart(window->pos())
{
    source->installEventFilter(this);
    source->grabMouse();
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_source || !m_active)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *me = static_cast<QMouseEvent *>(event);
        // Measured from the press, so rounding cannot add up: window at (40,30), press at
        // (100,100), pointer at (110,95) gives (50,25).
        if (m_window)
            m_window->move(m_windowStart + (me->globalPosition().toPoint() - m_pressGlobal));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            stop();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void WindowDrag::stop()
{
    m_active = false;
    if (m_source) {
        m_source->releaseMouse();
        m_source->removeEventFilter(this);
    }
    emit finished();
    // Deferred because stop() runs inside this object's own eventFilter().
    deleteLater();
}
