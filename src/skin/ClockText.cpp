#include "skin/ClockText.h"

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
