#pragma once

#include <QByteArray>
#include <array>
#include <initializer_list>
#include <xcb/xcb.h>

// The X server connection Qt opened, for the few requests Qt has no call for. Null when
// the program does not run on X11 (offscreen tests, Wayland without XWayland).
namespace X11Connection {

xcb_connection_t *get();
xcb_window_t root();
xcb_atom_t atom(const QByteArray &name);
// Asks for several atoms at once, one round trip for all, so that atom() later finds them
// known instead of waiting on the server for each.
void internAtoms(std::initializer_list<const char *> names);
// Whether the window carries the property at all.
bool hasProperty(xcb_window_t window, xcb_atom_t property);
// The first 32-bit value of a property; nothing when it is absent.
bool readCardinal(xcb_window_t window, xcb_atom_t property, quint32 *value);

// A request to the window manager: a client message about the window, sent to the root.
void askManager(xcb_window_t window, const QByteArray &type, const std::array<quint32, 5> &data);

// The running window manager's own name (_NET_WM_NAME of its _NET_SUPPORTING_WM_CHECK
// window); empty without one.
QByteArray managerName();

// Puts _NET_WM_STATE atoms on (add) or off a window: in the property while the window is
// unmapped (the window manager reads it as it takes the window, and Qt keeps what it
// finds there), by a request to the window manager once it is mapped.
void addStates(xcb_window_t window, std::initializer_list<const char *> states);
void removeState(xcb_window_t window, const char *state);
// Whether the window's _NET_WM_STATE holds that state now.
bool hasState(xcb_window_t window, const char *state);

} // namespace X11Connection
