#include "skin/ClockText.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {

// Drops the time-zone field ("t" to "tttt") and the blanks in front of it; quoted literal
// text and every other character are kept as they are.
QString withoutZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

QString ClockText(const QTime &time, const QLocale &locale)
{
    QString format = withoutZone(locale.timeFormat(QLocale::LongFormat));
    if (!format.contains(u's'))
        format = QStringLiteral("HH:mm:ss");
    return locale.toString(time, format);
}

QFont ClockFont(const QFont &font, const QString &text, int width)
{
    constexpr int smallest = 5;
    QFont fitted = font;
    double advance = QFontMetricsF(fitted).horizontalAdvance(text);
    if (advance <= width || width <= 0)
        return font;
    const bool pixels = font.pixelSize() > 0;
    double size = pixels ? font.pixelSize() : font.pointSizeF();
    // A first guess in proportion, then a step down while it is still too wide.
    size = qMax(double(smallest), double(qFloor(size * width / advance)));
    while (true) {
        if (pixels)
            fitted.setPixelSize(int(size));
        else
            fitted.setPointSizeF(size);
        advance = QFontMetricsF(fitted).horizontalAdvance(text);
        if (advance <= width || size <= smallest)
            return fitted;
        size -= 1;
    }
}
