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

bool PositionGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Move || !event->spontaneous())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    xcb_connection_t *c = connection();
    if (!c || !w->windowHandle() || !w->isVisible())
        return false;
    const auto truth = serverPosition(c, xcb_window_t(w->winId()));
    const QPoint reported = static_cast<QMoveEvent *>(event)->pos();
    if (!truth || *truth == reported)
        return false;
    // Tell Qt where the window really is; the move this causes is the one to see.
    w->move(*truth);
    return true;
}
