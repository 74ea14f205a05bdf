#pragma once

#include <QByteArray>

// The desktop's start-up notification (the busy pointer a menu or launcher shows until the
// program it started appears). A second start hands its DESKTOP_STARTUP_ID to the copy
// that runs; that copy completes it and brings its window to the front.
class QWidget;

namespace StartupNotice {

// Asks the window manager to give the window the focus on the user's behalf: the user
// asked for the program by starting it again, which a focus-stealing rule must not undo.
void activate(QWidget *window);

// Tells the desktop the start has ended ("remove:" on _NET_STARTUP_INFO under X11).
void complete(const QByteArray &startupId);

// The "remove:" message for an id, quoted as the startup-notification rules ask.
QByteArray removeMessage(const QByteArray &startupId);

} // namespace StartupNotice
