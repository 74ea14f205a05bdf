#include "editing/TextZoom.h"

#include <array>

namespace TextZoom {

namespace {

constexpr std::array<int, 18> steps{10,  25,  33,  50,  67,  75,  80,  90,  100,
                                    110, 125, 150, 175, 200, 250, 300, 350, 400};

} // namespace

int clamp(int percent)
{
    return qBound(minPercent, percent, maxPercent);
}

int stepIn(int percent)
{
    for (int s : steps) {
        if (s > percent)
            return s;
    }
    return maxPercent;
}

int stepOut(int percent)
{
    for (auto s = steps.crbegin(); s != steps.crend(); ++s) {
        if (*s < percent)
            return *s;
    }
    return minPercent;
}

int wheel(int percent, int angleDelta, int *pending)
{
    constexpr int notch = 120;
    *pending += angleDelta;
    while (*pending >= notch) {
        percent = stepIn(percent);
        *pending -= notch;
    }
    while (*pending <= -notch) {
        percent = stepOut(percent);
        *pending += notch;
    }
    return percent;
}

int fromStored(const QVariant &value)
{
    bool ok = false;
    const int percent = value.toString().trimmed().toInt(&ok);
    return ok ? clamp(percent) : normalPercent;
}

} // namespace TextZoom
