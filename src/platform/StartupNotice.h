#pragma once

#include <QByteArray>

// The desktop's start-up notification (the busy pointer a menu or launcher shows until the
// program it started appears). A second start hands its DESKTOP_STARTUP_ID to the copy
// that runs; that copy completes it.

namespace StartupNotice {

// Tells the desktop the start has ended ("remove:" on _NET_STARTUP_INFO under X11).
void complete(const QByteArray &startupId);

// The "remove:" message for an id, quoted as the startup-notification rules ask.
QByteArray removeMessage(const QByteArray &startupId);

} // namespace StartupNotice
