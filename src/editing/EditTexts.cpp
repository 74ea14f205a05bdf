/*
 * Builds the date and time text from zero-padded fields: 5 March 2026, 9:07:02 gives "03-05-2026
 * 09:07:02".
 */
#include "editing/EditTexts.h"

QString EditTexts::dateTime(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(two(d.month()), two(d.day()), QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')),
             two(t.hour()), two(t.minute()), two(t.second()));
}
