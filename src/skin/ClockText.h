#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The skin window's clock: the locale's long time format (hours, minutes, seconds) without
// the time zone, which would not fit the clock's 735 x 255 twips.
QString ClockText(const QTime &time, const QLocale &locale);
