/*
 * Turns typed or stored text into numbers, and decides which text may be kept. All parsing goes
 * through scanNumber, which stops at the first character that does not fit: number() demands that
 * it reached the end of the trimmed text, while leadingNumber() and opacityValue() ignore whatever
 * follows. The integer readers add rounding and a range check to number(). The clamp and stored
 * functions hand back the text itself when it passes, so the user's own separator survives.
 */
#include "settings/FieldRules.h"

#include <QtMath>
#include <cmath>
#include <limits>

namespace {

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

// Reads [sign] digits [separator digits] from `pos`; returns the end position, or -1 when
// no digit was read.
qsizetype scanNumber(const QString &s, qsizetype pos, double *value)
{
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        negative = s[pos] == u'-';
        ++pos;
    }
    QString digits;
    bool any = false;
    bool separatorSeen = false;
    while (pos < s.size()) {
        const QChar c = s[pos];
        // isDigit() also accepts the digits of other scripts, so the limit to ASCII keeps those
        // out.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (isSeparator(c) && !separatorSeen) {
            digits += u'.';
            separatorSeen = true;
        } else {
            break;
        }
        ++pos;
    }
    if (!any)
        return -1;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok)
        return -1;
    *value = negative ? -v : v;
    return pos;
}

double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode rounds halves to even
}

template <typename T> std::optional<T> integer(const QString &text)
{
    const auto n = FieldRules::number(text);
    if (!n)
        return std::nullopt;
    const double r = roundHalfEven(*n);
    // Checked after rounding and before the cast, which is undefined for a double out of range.
    // For qint16, "32767,4" gives 32767, but "32767,5" rounds to 32768 and is refused.
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(r);
}

} // namespace

namespace FieldRules {

double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    double v = 0;
    return scanNumber(t, 0, &v) < 0 ? 0.0 : v;
}

int opacityValue(const QString &text)
{
    const QString t = text.trimmed();
    double v = 0;
    if (scanNumber(t, 0, &v) < 0)
        return 100;
    return int(qBound(0.0, v, 100.0));
}

QString storedOpacity(const QString &text)
{
    // "40%" is no number as a whole, so its leading 40 is stored; an empty box is stored as "100".
    return number(text) ? text : QString::number(opacityValue(text));
}

QString storedSize(const QString &text)
{
    const auto v = number(text);
    return v && *v <= maxTextSize ? text : QString::number(maxTextSize);
}

std::optional<double> number(const QString &text)
{
    const QString t = text.trimmed();
    double v = 0;
    if (scanNumber(t, 0, &v) != t.size() || t.isEmpty())
        return std::nullopt;
    return v;
}

std::optional<int> int16(const QString &text)
{
    const auto v = integer<qint16>(text);
    return v ? std::optional<int>(*v) : std::nullopt;
}

std::optional<qint32> int32(const QString &text)
{
    return integer<qint32>(text);
}

QString clampOpacity(const QString &text)
{
    const double v = leadingNumber(text);
    if (v > 100)
        return QStringLiteral("100");
    if (v < 0)
        return QStringLiteral("0");
    return text;
}

QString clampSize(const QString &text)
{
    const auto v = number(text);
    if (!v || *v > maxTextSize)
        return QString::number(maxTextSize);
    return text;
}

} // namespace FieldRules
