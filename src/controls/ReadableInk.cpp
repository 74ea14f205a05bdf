#include "controls/ReadableInk.h"

#include <QtMath>

namespace {

double channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

} // namespace

double ReadableInk::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ReadableInk::on(const QColor &face, const QColor &wanted, double minimum)
{
    if (wanted.isValid() && contrast(face, wanted) >= minimum)
        return wanted;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrast(face, black) >= contrast(face, white) ? black : white;
}

QColor ReadableInk::dimmedOn(const QColor &face, const QColor &wanted)
{
    if (wanted.isValid() && contrast(face, wanted) >= dimmedContrast)
        return wanted;
    const QColor ink = on(face, QColor());
    const QColor f = face.toRgb();
    // From the ink towards the face, as far as the dimmed contrast still allows.
    QColor grey = ink;
    for (int step = 1; step < 10; ++step) {
        const double t = step / 10.0;
        const QColor mixed(int(ink.red() + (f.red() - ink.red()) * t),
                           int(ink.green() + (f.green() - ink.green()) * t),
                           int(ink.blue() + (f.blue() - ink.blue()) * t));
        if (contrast(face, mixed) < dimmedContrast)
            break;
        grey = mixed;
    }
    return grey;
}
