#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

// The X server connection Qt opened, for the few requests Qt has no call for. Null when
// the program does not run on X11 (offscreen tests, Wayland without XWayland).
namespace X11Connection {

xcb_connection_t *get();
xcb_window_t root();
xcb_atom_t atom(const QByteArray &name);
// Whether the window carries the property at all.
bool hasProperty(xcb_window_t window, xcb_atom_t property);
// The first 32-bit value of a property; nothing when it is absent.
bool readCardinal(xcb_window_t window, xcb_atom_t property, quint32 *value);

} // namespace X11Connection
