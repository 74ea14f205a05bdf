#include "platform/PositionGuard.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Where the X server has the window's top-left corner, in root coordinates.
std::optional<QPoint> serverPosition(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, screen->root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint p(reply->dst_x, reply->dst_y);
    free(reply);
    return p;
}

} // namespace

void PositionGuard::watch(QWidget *window)
{
    if (!connection())
        return;
    window->installEventFilter(new PositionGuard(window));
}

PositionGuard::PositionGuard(QWidget *window) : QObject(window), m_window(window)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] { correct(m_window->pos()); });
}

bool PositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Move || !event->spontaneous())
        return false;
    // The report may come while the window manager still has the window at that place
    // before moving its frame without a word: one more look once things have settled.
    m_settle.start();
    return correct(static_cast<QMoveEvent *>(event)->pos());
}

bool PositionGuard::correct(const QPoint &reported)
{
    xcb_connection_t *c = connection();
    if (!c || !m_window->windowHandle() || !m_window->isVisible())
        return false;
    const auto truth = serverPosition(c, xcb_window_t(m_window->winId()));
    if (!truth || *truth == reported)
        return false;
    // Tell Qt where the window really is; the move this causes is the one to see.
    m_window->move(*truth);
    return true;
}
