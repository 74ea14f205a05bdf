#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>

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

namespace {

QHash<QByteArray, xcb_atom_t> &knownAtoms()
{
    static QHash<QByteArray, xcb_atom_t> known;
    return known;
}

// Waits for the server's answer to one intern request and keeps the atom it names.
xcb_atom_t takeAtom(xcb_connection_t *c, const QByteArray &name, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    if (value != XCB_ATOM_NONE)
        knownAtoms().insert(name, value);
    return value;
}

} // namespace

xcb_atom_t X11Connection::atom(const QByteArray &name)
{
    const QHash<QByteArray, xcb_atom_t> &known = knownAtoms();
    if (const auto found = known.constFind(name); found != known.constEnd())
        return *found;
    xcb_connection_t *c = get();
    if (!c)
        return XCB_ATOM_NONE;
    return takeAtom(c, name, xcb_intern_atom(c, 0, name.size(), name.constData()));
}

void X11Connection::internAtoms(std::initializer_list<const char *> names)
{
    xcb_connection_t *c = get();
    if (!c)
        return;
    QList<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    for (const char *name : names) {
        const QByteArray key(name);
        if (!knownAtoms().contains(key))
            asked.append({key, xcb_intern_atom(c, 0, key.size(), key.constData())});
    }
    for (const auto &[name, cookie] : asked)
        takeAtom(c, name, cookie);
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

namespace {

QList<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t window)
{
    QList<xcb_atom_t> atoms;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, window, X11Connection::atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0,
                         64),
        nullptr);
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            atoms.append(data[i]);
    }
    free(reply);
    return atoms;
}

bool mapped(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool on = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    free(reply);
    return on;
}

// _NET_WM_STATE's request: action 0 removes, 1 adds; 1 at the end: from a normal
// application.
void askState(xcb_window_t window, quint32 action, xcb_atom_t state)
{
    X11Connection::askManager(window, "_NET_WM_STATE", {action, state, 0, 1, 0});
}

} // namespace

void X11Connection::addStates(xcb_window_t window, std::initializer_list<const char *> names)
{
    xcb_connection_t *c = get();
    if (!c)
        return;
    if (mapped(c, window)) {
        for (const char *name : names)
            askState(window, 1, atom(name));
        return;
    }
    QList<xcb_atom_t> atoms = states(c, window);
    for (const char *name : names) {
        const xcb_atom_t a = atom(name);
        if (a != XCB_ATOM_NONE && !atoms.contains(a))
            atoms.append(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, quint32(atoms.size()), atoms.constData());
}

void X11Connection::removeState(xcb_window_t window, const char *name)
{
    xcb_connection_t *c = get();
    if (!c)
        return;
    const xcb_atom_t a = atom(name);
    if (mapped(c, window)) {
        askState(window, 0, a);
        return;
    }
    QList<xcb_atom_t> atoms = states(c, window);
    if (atoms.removeAll(a) > 0)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, quint32(atoms.size()), atoms.constData());
}

bool X11Connection::hasState(xcb_window_t window, const char *name)
{
    xcb_connection_t *c = get();
    return c && states(c, window).contains(atom(name));
}

QByteArray X11Connection::managerName()
{
    xcb_connection_t *c = get();
    quint32 check = 0;
    if (!c || !readCardinal(root(), atom("_NET_SUPPORTING_WM_CHECK"), &check) || !check)
        return {};
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, check, atom("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    QByteArray name;
    if (reply && reply->format == 8)
        name = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    free(reply);
    return name;
}

void X11Connection::askManager(xcb_window_t window, const QByteArray &type,
                               const std::array<quint32, 5> &data)
{
    xcb_connection_t *c = get();
    if (!c)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(type);
    for (int i = 0; i < 5; ++i)
        message.data.data32[i] = data[i];
    xcb_send_event(c, 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}
