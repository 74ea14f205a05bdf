#include "scheduler/TaskTexts.h"

QString TaskTexts::dateText(QDate date) const
{
    return m_locale.toString(date, QLocale::ShortFormat);
}

QString TaskTexts::timeText(QTime time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QDate TaskTexts::dateFromText(const QString &text) const
{
    const QString format = m_locale.dateFormat(QLocale::ShortFormat);
    QDate date = m_locale.toDate(text, format);
    // Short formats with a two-digit year read as the 1900s; a task is set for now on.
    if (date.isValid() && !format.contains(QLatin1String("yyyy")) && date.year() < 2000)
        date = date.addYears(100);
    return date;
}

bool TaskTexts::timeCharacterAccepted(QChar c)
{
    const ushort code = c.unicode();
    return (code >= '0' && code <= ':') || code == '.' || code == '\b';
}
