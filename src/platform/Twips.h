#pragma once

#include <QtMath>

// Window geometry is kept in twips (1/1440 inch) and turned into pixels only where a
// window or control is placed. At 96 DPI one pixel is 15 twips.
namespace Twips {

inline constexpr double perInch = 1440.0;

inline double perPixel(double logicalDpi)
{
    return logicalDpi > 0 ? perInch / logicalDpi : 15.0;
}

inline int toPixels(double twips, double twipsPerPixel)
{
    return qRound(twips / twipsPerPixel);
}

inline double fromPixels(int pixels, double twipsPerPixel)
{
    return pixels * twipsPerPixel;
}

} // namespace Twips
