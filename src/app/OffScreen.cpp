#include "app/OffScreen.h"

#include <limits>

namespace {

bool showsEnough(const QRect &grip, const QRect &screen, int minimum)
{
    const QRect seen = grip & screen;
    // A grip smaller than the minimum must show whole: 30 pixels high with a minimum of 40 needs
    // all 30.
    return !seen.isEmpty() && seen.width() >= qMin(minimum, grip.width()) &&
           seen.height() >= qMin(minimum, grip.height());
}

qint64 distanceSquared(const QPoint &p, const QRect &r)
{
    const qint64 dx = p.x() < r.left()    ? r.left() - p.x()
                      : p.x() > r.right() ? p.x() - r.right()
                                          : 0;
    const qint64 dy = p.y() < r.top()      ? r.top() - p.y()
                      : p.y() > r.bottom() ? p.y() - r.bottom()
                                           : 0;
    // The squares need 64 bits: 50000 pixels already give 2500000000, beyond int.
    return dx * dx + dy * dy;
}

int clampInto(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    // Start 1900 and length 300 in an area from 0 to 1920 give 1620.
    return qBound(areaStart, start, areaStart + areaLength - length);
}

const Desktop::Screen *nearestTo(const QPoint &p, const QList<Desktop::Screen> &screens)
{
    const Desktop::Screen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Desktop::Screen &s : screens) {
        const qint64 d = distanceSquared(p, s.geometry);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    return nearest;
}

QPoint moveInto(const QRect &box, const QRect &area)
{
    return QPoint(clampInto(box.left(), box.width(), area.left(), area.width()) - box.left(),
                  clampInto(box.top(), box.height(), area.top(), area.height()) - box.top());
}

} // namespace

QPoint OffScreen::correction(const QRect &grip, const QList<Screen> &screens, int minimum)
{
    if (screens.isEmpty() || grip.isEmpty())
        return {};
    for (const Screen &s : screens) {
        if (showsEnough(grip, s.geometry, minimum))
            return {};
    }
    const Screen *nearest = nearestTo(grip.center(), screens);
    return moveInto(grip, nearest->available.isEmpty() ? nearest->geometry : nearest->available);
}

QPoint OffScreen::fitting(const QRect &box, const QList<Screen> &screens)
{
    if (screens.isEmpty() || box.isEmpty())
        return {};
    const Screen *most = nullptr;
    qint64 shown = 0;
    for (const Screen &s : screens) {
        const QRect seen = box & s.geometry;
        const qint64 area = seen.isEmpty() ? 0 : qint64(seen.width()) * seen.height();
        if (area > shown) {
            shown = area;
            most = &s;
        }
    }
    if (!most)
        most = nearestTo(box.center(), screens);
    // The whole screen, as snapping to its edges counts it.
    return moveInto(box, most->geometry);
}
