/*
 * Works out how far to move a window so that its grip can be reached again. correction() answers
 * with a zero move as soon as one screen shows enough of the grip; otherwise it takes the screen
 * nearest the grip's centre and clamps each axis into it separately.
 */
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

} // namespace

QPoint OffScreen::correction(const QRect &grip, const QList<Screen> &screens, int minimum)
{
    if (screens.isEmpty() || grip.isEmpty())
        return {};
    for (const Screen &s : screens) {
        if (showsEnough(grip, s.geometry, minimum))
            return {};
    }
    const Screen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Screen &s : screens) {
        const qint64 d = distanceSquared(grip.center(), s.geometry);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    const QRect area = nearest->available.isEmpty() ? nearest->geometry : nearest->available;
    return QPoint(clampInto(grip.left(), grip.width(), area.left(), area.width()) - grip.left(),
                  clampInto(grip.top(), grip.height(), area.top(), area.height()) - grip.top());
}
