/*
 * Answers desktop and clock queries from public fields that a test sets directly; the defaults
 * describe a screen of 1024 by 768 pixels, which is 15360 by 11520 twips.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"

#include <QStringList>

// Test stand-ins for the desktop and the clock.
class FakeDesktop : public Desktop
{
public:
    bool translucent = true;
    QSize screen{1024, 768};
    double tppX = 15.0;
    double tppY = 15.0;
    bool openResult = true;
    QStringList opened;
    // Empty: the one screen of `screen`'s size.
    QList<Screen> screenList;

    bool translucencyAvailable() const override { return translucent; }
    QSize primaryScreenPixels() const override { return screen; }
    QList<Screen> screens() const override
    {
        return screenList.isEmpty() ? Desktop::screens() : screenList;
    }
    double twipsPerPixelX() const override { return tppX; }
    double twipsPerPixelY() const override { return tppY; }
    bool openExternally(const QString &target) override
    {
        // Recorded even when openResult makes the call report failure.
        opened << target;
        return openResult;
    }
};

class FakeClock : public Clock
{
public:
    // Time stands still until a test assigns another value.
    QDateTime current = QDateTime(QDate(2026, 12, 14), QTime(13, 52, 33));
    QDateTime now() const override { return current; }
};
