#include "platform/WindowManagerWatch.h"

#include "platform/NativePixels.h"
#include "platform/X11Connection.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <iterator>
#include <xcb/xcb.h>

namespace {

// Soon, when the manager has taken the windows; twice more for a slow one (a loaded
// machine, a manager still starting): the time between the looks, in turn.
constexpr int lookGapsMs[] = {300, 700, 1000, 2000};
constexpr int lookCount = int(std::size(lookGapsMs));

struct Attributes
{
    bool viewable = false;
    bool overrideRedirect = false;
};

// The window's parent: the root for a window nobody took, a frame for one the manager
// took, a panel for an embedded tray icon.
xcb_window_t parentOf(xcb_window_t window)
{
    xcb_connection_t *c = X11Connection::get();
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
    free(tree);
    return parent;
}

bool attributes(xcb_window_t window, Attributes *out)
{
    xcb_connection_t *c = X11Connection::get();
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    if (!reply)
        return false;
    out->viewable = reply->map_state == XCB_MAP_STATE_VIEWABLE;
    out->overrideRedirect = reply->override_redirect;
    free(reply);
    return true;
}

} // namespace

WindowManagerWatch::WindowManagerWatch(QObject *parent) : QObject(parent)
{
    xcb_connection_t *c = X11Connection::get();
    if (!c)
        return;
    // Property changes of the root window reach the program as well as what Qt asked for.
    const xcb_window_t root = X11Connection::root();
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    const quint32 mask = (reply ? reply->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    free(reply);
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    m_installed = true;
    m_look.setSingleShot(true);
    connect(&m_look, &QTimer::timeout, this, [this] {
        recover();
        if (--m_looksLeft > 0)
            m_look.start(lookGapsMs[lookCount - m_looksLeft]);
    });
}

WindowManagerWatch::~WindowManagerWatch()
{
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowManagerWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (property->window == X11Connection::root() &&
        property->atom == X11Connection::atom("_NET_SUPPORTING_WM_CHECK") &&
        property->state == XCB_PROPERTY_NEW_VALUE)
        lookSoon();
    return false;
}

bool WindowManagerWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            lookSoon();
    }
    return QObject::eventFilter(watched, event);
}

// The looks start over from the first.
void WindowManagerWatch::lookSoon()
{
    m_looksLeft = lookCount;
    m_look.start(lookGapsMs[0]);
}

bool WindowManagerWatch::managerRunning() const
{
    quint32 check = 0;
    return X11Connection::readCardinal(X11Connection::root(),
                                       X11Connection::atom("_NET_SUPPORTING_WM_CHECK"), &check) &&
           check != XCB_WINDOW_NONE;
}

bool WindowManagerWatch::recover()
{
    if (!X11Connection::get() || !managerRunning())
        return false;
    bool any = false;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Windows Qt keeps off screen on purpose, and the tray icon, which the panel holds.
        if (!w->isVisible() || w->isMinimized() || type == Qt::Popup || type == Qt::ToolTip ||
            !w->windowHandle() || !w->testAttribute(Qt::WA_WState_Created) ||
            w->testAttribute(Qt::WA_DontShowOnScreen) || w->testAttribute(Qt::WA_OutsideWSRange) ||
            w->inherits("QSystemTrayIconSys"))
            continue;
        if (recover(w))
            any = true;
    }
    return any;
}

// A window the manager took has WM_STATE; one it never saw is unmapped, or mapped without
// a frame, stacking or focus. Mapped again, it reaches the manager as any new window.
bool WindowManagerWatch::recover(QWidget *window)
{
    xcb_connection_t *c = X11Connection::get();
    // The QWindow's own: the widget's id stays that of a native window Qt replaced.
    const auto id = xcb_window_t(window->windowHandle()->winId());
    Attributes now;
    if (!attributes(id, &now) || now.overrideRedirect)
        return false;
    const bool managed = X11Connection::hasProperty(id, X11Connection::atom("WM_STATE"));
    if (now.viewable && (managed || parentOf(id) != X11Connection::root()))
        return false;
    if (now.viewable)
        xcb_unmap_window(c, id);
    // The place the program gave the window, not where the server left it: a frameless
    // window has no frame for the manager to put around that place. The server counts
    // device pixels.
    if (window->windowFlags() & Qt::FramelessWindowHint) {
        const QRect place = NativePixels::toNative(window->geometry(), window->windowHandle());
        const quint32 values[] = {quint32(place.x()), quint32(place.y()), quint32(place.width()),
                                  quint32(place.height())};
        xcb_configure_window(c, id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
    }
    xcb_map_window(c, id);
    xcb_flush(c);
    return true;
}
