#include "platform/InputFocus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool isOwnWindow(xcb_window_t id)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w->internalWinId() == id)
            return true;
    }
    return false;
}

// The X focus moves to `window` when it is with the program, with the root window or with
// nothing (a window of the program just closed and the window manager has not yet chosen
// another one).
bool takeFocus(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window->internalWinId())
        return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply)
        return false;
    const xcb_window_t holder = reply->focus;
    free(reply);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t target = xcb_window_t(window->internalWinId());
    if (holder == target)
        return true;
    const bool available = holder == XCB_NONE || holder == XCB_INPUT_FOCUS_POINTER_ROOT ||
                           (screen && holder == screen->root) || isOwnWindow(holder);
    if (!available)
        return false;
    // A window the window manager has not mapped yet cannot have the focus; Qt then
    // activates it once it is shown.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, target), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    if (!viewable)
        return false;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
    xcb_flush(c);
    return true;
}

} // namespace

void InputFocus::giveTo(QWidget *control)
{
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    QWidget *window = control->window();
    // Qt may still count a window active for a moment after the X focus left it: the
    // server is asked instead.
    if (!window->isVisible())
        return;
    if (!takeFocus(window))
        window->activateWindow();
}
