#pragma once

#include <QtGlobal>

class OwnSettings;

// How much of the past the page history keeps, from plumka.conf's [History] group. Every
// version of the last `recentMinutes` is kept at most one per `recentStepMinutes`, then one
// an hour for `hourlyHours`, then one a day for `dailyDays`; older versions go, and the
// oldest go first while all versions together take more than `capMegabytes`.
struct HistorySettings
{
    bool enabled = true;
    int recentMinutes = 60;
    int recentStepMinutes = 5;
    int hourlyHours = 24;
    int dailyDays = 90;
    int capMegabytes = 256;

    qint64 capBytes() const { return qint64(capMegabytes) * 1024 * 1024; }
};
