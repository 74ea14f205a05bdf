#include "platform/PositionGuard.h"

#include "platform/NativePixels.h"
#include "platform/X11Connection.h"

#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// Where the X server has the window's top-left corner, in root coordinates (device pixels).
std::optional<QPoint> serverPosition(xcb_window_t window)
{
    xcb_connection_t *c = X11Connection::get();
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, X11Connection::root(), 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint p(reply->dst_x, reply->dst_y);
    free(reply);
    return p;
}

} // namespace

PositionGuard *PositionGuard::watch(QWidget *window)
{
    if (!X11Connection::get())
        return nullptr;
    auto *guard = new PositionGuard(window);
    window->installEventFilter(guard);
    return guard;
}

PositionGuard::PositionGuard(QWidget *window) : QObject(window), m_window(window)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &PositionGuard::settled);
}

bool PositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show) {
        m_asked = m_window->pos();
        m_placing = true;
        m_askedAgain = false;
        m_settle.start();
        return false;
    }
    if (event->type() != QEvent::Move)
        return false;
    if (!event->spontaneous()) {
        // The program moved it again before the manager had placed it: that is the place.
        if (m_placing && !m_correcting)
            m_asked = static_cast<QMoveEvent *>(event)->pos();
        return false;
    }
    // The report may come while the window manager still has the window at that place
    // before moving its frame without a word: one more look once things have settled.
    m_settle.start();
    return correct(static_cast<QMoveEvent *>(event)->pos());
}

QPoint PositionGuard::truePosition(const QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!X11Connection::get() || !handle || !window->isVisible())
        return window->pos();
    const auto native = serverPosition(xcb_window_t(handle->winId()));
    return native ? NativePixels::toLogical(*native, handle) : window->pos();
}

bool PositionGuard::correct(const QPoint &reported)
{
    if (!m_window->windowHandle() || !m_window->isVisible())
        return false;
    const QPoint truth = truePosition(m_window);
    if (truth == reported)
        return false;
    // Tell Qt where the window really is; the move this causes is the one to see.
    QScopedValueRollback<bool> correcting(m_correcting, true);
    m_window->move(truth);
    return true;
}

void PositionGuard::settled()
{
    correct(m_window->pos());
    if (!m_placing || !m_window->isVisible())
        return;
    // Not taken by a window manager yet: its placement is still to come, with a move.
    const auto id = xcb_window_t(m_window->windowHandle()->winId());
    if (!X11Connection::hasProperty(id, X11Connection::atom("WM_STATE")))
        return;
    if (m_window->pos() == m_asked) {
        m_placing = false;
        return;
    }
    if (m_askedAgain) {
        m_placing = false;
        emit placementRefused();
        return;
    }
    // The move it causes brings the next settling look.
    m_askedAgain = true;
    m_window->move(m_asked);
    m_settle.start();
}
