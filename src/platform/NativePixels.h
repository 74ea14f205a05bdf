#pragma once

#include <QPoint>
#include <QRect>

class QWindow;

// The X server and the window manager count device pixels; widgets count logical ones
// (a scale of 2 doubles every length). Qt keeps each screen's top-left corner the same
// in both and scales from there.
namespace NativePixels {

QPoint toLogical(const QPoint &native, const QWindow *window);
QRect toNative(const QRect &logical, const QWindow *window);

} // namespace NativePixels
