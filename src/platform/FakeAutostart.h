#pragma once

#include "platform/Autostart.h"

// Autostart under a test's control: what the program asked, and whether the change fails.
class FakeAutostart : public Autostart
{
public:
    bool on = false;
    bool failing = false;
    int changes = 0;

    bool isOn() const override { return on; }
    bool setOn(bool wanted) override
    {
        if (failing)
            return false;
        on = wanted;
        ++changes;
        return true;
    }
};
