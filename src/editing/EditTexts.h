#pragma once

#include <QDateTime>
#include <QString>

// The fixed texts the editing commands insert.
class EditTexts
{
public:
    // Month-day-year and 24-hour time, "12-14-2026 13:52:33", the same under every locale.
    static QString dateTime(const QDateTime &when);

    // A line of 34 underscores, without line breaks around it.
    static QString separator() { return QString(34, QLatin1Char('_')); }
};
