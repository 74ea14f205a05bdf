#include "skin/ClockText.h"

namespace {

// Drops the time-zone field ("t", "tt", "ttt", "tttt") and the blanks beside it; quoted
// literal text is kept as it is.
QString withoutZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    return out.simplified();
}

} // namespace

QString ClockText(const QTime &time, const QLocale &locale)
{
    QString format = withoutZone(locale.timeFormat(QLocale::LongFormat));
    if (!format.contains(u's'))
        format = QStringLiteral("HH:mm:ss");
    return locale.toString(time, format);
}
