#pragma once

#include "platform/Desktop.h"

#include <QPoint>

// A window stored outside every screen (a far-off position, a monitor unplugged since)
// is brought back; one that shows a grip's worth of itself on some screen stays exactly
// where it is.
namespace OffScreen {

// How much of the grip must show, both across and down, for the user to take it.
constexpr int gripPixels = 40;

using Screen = Desktop::Screen;

// `grip` is the part the user drags the window by, in screen pixels. Returns the move
// that puts it into the available area of the nearest screen (as much of it as fits,
// from its top-left corner), or (0, 0) when enough of it shows already.
QPoint correction(const QRect &grip, const QList<Screen> &screens, int minimum = gripPixels);

// The move that puts the whole of `box` onto the screen that shows most of it (the nearest
// when none does), as much of it as fits from its top-left corner; (0, 0) when it lies
// on it already. Panels are not taken off, as for snapping to the screen's edges.
QPoint fitting(const QRect &box, const QList<Screen> &screens);

} // namespace OffScreen
