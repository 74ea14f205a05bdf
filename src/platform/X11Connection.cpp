/*
 * Asks the X server for atoms, the root window and 32-bit properties over the connection Qt holds,
 * so nothing is opened or closed here. The other functions start from get() and turn a missing
 * connection into XCB_WINDOW_NONE, XCB_ATOM_NONE or false. Atom lookups and property reads wait
 * for the server's reply, and the caller frees that reply.
 */
#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QHash>

xcb_connection_t *X11Connection::get()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t X11Connection::root()
{
    xcb_connection_t *c = get();
    if (!c)
        return XCB_WINDOW_NONE;
    // Qt opens the display's default screen; the program uses only that one.
    const xcb_setup_t *setup = xcb_get_setup(c);
    return setup ? xcb_setup_roots_iterator(setup).data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t X11Connection::atom(const QByteArray &name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    // An atom keeps its number as long as the server runs, so each name costs one round trip.
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    xcb_connection_t *c = get();
    if (!c)
        return XCB_ATOM_NONE;
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    // A failed request is not remembered, so the next call asks again.
    if (value != XCB_ATOM_NONE)
        known.insert(name, value);
    return value;
}

bool X11Connection::hasProperty(xcb_window_t window, xcb_atom_t property)
{
    quint32 ignored = 0;
    return readCardinal(window, property, &ignored);
}

bool X11Connection::readCardinal(xcb_window_t window, xcb_atom_t property, quint32 *value)
{
    xcb_connection_t *c = get();
    if (!c || property == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    bool found = false;
    // An absent property still brings a reply, with type none; `value` is then left untouched.
    if (reply && reply->type != XCB_ATOM_NONE && reply->format == 32 &&
        xcb_get_property_value_length(reply) >= 4) {
        *value = *static_cast<const quint32 *>(xcb_get_property_value(reply));
        found = true;
    }
    free(reply);
    return found;
}
