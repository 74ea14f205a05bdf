#include "skin/EdgeSnap.h"

#include <QtGlobal>

#include <cmath>

QPointF SnapToEdges(double left, double top, double width, double height, double screenWidth,
                    double screenHeight)
{
    constexpr float distance = 200.0f;
    // The four tests run in this order, each on what the previous ones left, so a window
    // wider than the screen ends on the right edge with its left edge negative.
    if (left < distance)
        left = 0;
    if (top < distance)
        top = 0;
    const float rightBound = static_cast<float>(screenWidth) - distance - static_cast<float>(width);
    if (left > rightBound)
        left = screenWidth - width;
    const float bottomBound =
        static_cast<float>(screenHeight) - distance - static_cast<float>(height);
    if (top > bottomBound)
        top = screenHeight - height;
    return {left, top};
}

int OpacityAlpha(double percent)
{
    // 2.55 as the nearest double, so 50 % gives 127 and 20 % gives 51; halves go to even.
    const double alpha = std::rint(percent * 2.55);
    return static_cast<int>(qBound(0.0, alpha, 255.0));
}
