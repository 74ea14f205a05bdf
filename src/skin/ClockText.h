#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QTime>

// The skin window's clock: the locale's long time format (hours, minutes, seconds) without
// the time zone, which would not fit the clock's 735 x 255 twips.
QString ClockText(const QTime &time, const QLocale &locale);

// The clock's font for a text in a box of that width (pixels): the skin's font when the
// text fits, else the same font made smaller until it does, so that no locale's time
// ("1:28:38 PM") is cut.
QFont ClockFont(const QFont &font, const QString &text, int width);
