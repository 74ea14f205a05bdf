#include "platform/QtDesktop.h"

#include "platform/Twips.h"
#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <xcb/xcb.h>

namespace {

// Translucent windows show only while a compositing manager owns the screen's
// _NET_WM_CM_Sn selection.
bool compositorRunning()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *c = x11->connection();
    int screen = 0;
    // The screen number follows the last dot: ":0.1" gives 1, while ":0" has no dot and stays at
    // 0.
    if (const QByteArray display = qgetenv("DISPLAY"); display.contains('.'))
        screen = display.mid(display.lastIndexOf('.') + 1).toInt();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // The 1 asks for the atom only if it already exists; XCB_ATOM_NONE then means that nobody has
    // used the name, so there is no owner to ask about.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, name.size(), name.constData()), nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        // The reply is null when the query failed, which free() accepts.
        free(owner);
    }
    free(atom);
    return owned;
}

// On XWayland the Wayland compositor draws the X11 windows; GNOME Shell and the
// wlroots compositors (sway) own the X11 screen's compositing selection there and still
// show every window opaque whatever its _NET_WM_WINDOW_OPACITY. KWin blends them.
bool opacityIgnored()
{
    xcb_connection_t *c = X11Connection::get();
    if (!c)
        return false;
    // XWayland names its outputs XWAYLAND0, XWAYLAND1...; its extension of that name came
    // later (X server 23) than Debian 12's XWayland.
    constexpr char name[] = "XWAYLAND";
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        c, xcb_query_extension(c, sizeof(name) - 1, name), nullptr);
    bool onXWayland = reply && reply->present;
    free(reply);
    for (const QScreen *s : QGuiApplication::screens())
        onXWayland = onXWayland || s->name().startsWith(QLatin1String(name));
    if (!onXWayland)
        return false;
    const QByteArray manager = X11Connection::managerName();
    return manager == "GNOME Shell" || manager == "Mutter" || manager == "wlroots wm";
}

} // namespace

QtDesktop::QtDesktop()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        m_translucency = compositorRunning() && !opacityIgnored();
    else
        m_translucency = platform == QLatin1String("offscreen");
}

QSize QtDesktop::primaryScreenPixels() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // With no screen attached callers still get a usable, non-empty size.
    return s ? s->geometry().size() : QSize(1024, 768);
}

QList<Desktop::Screen> QtDesktop::screens() const
{
    QList<Screen> all;
    for (const QScreen *s : QGuiApplication::screens())
        all.append({s->geometry(), s->availableGeometry()});
    return all.isEmpty() ? Desktop::screens() : all;
}

double QtDesktop::twipsPerPixelX() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    // A twip is 1/1440 inch, so at 96 dots per inch, also assumed when there is no screen, a pixel
    // spans 1440 / 96 = 15 twips.
    return Twips::perPixel(s ? s->logicalDotsPerInchX() : 96.0);
}

double QtDesktop::twipsPerPixelY() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return Twips::perPixel(s ? s->logicalDotsPerInchY() : 96.0);
}

// True means that the opener was started, not that it managed to open the target.
bool QtDesktop::openExternally(const QString &target)
{
    // One argument to the desktop's opener; no shell ever sees the text.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}
