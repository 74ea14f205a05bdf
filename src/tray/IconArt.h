#pragma once

#include <QImage>

// The program's pictures for the notification area and the windows, painted at the size
// asked for rather than scaled, so that 16 and 22 px stay sharp. All of them are drawn on
// one 32-unit grid; data/icons/plumka.svg is the program's icon on that same grid.
namespace IconArt {

inline constexpr int iconCount = 4;

// Icon `index` of the icon slider (0 the program's plum, 1 the page, 2 the notebook,
// 3 the golden plum) as a square picture with a transparent background. An index out of
// range paints the program's icon.
QImage picture(int index, int size);

} // namespace IconArt
