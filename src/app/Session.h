#pragma once

#include "app/SettingsValues.h"

#include <QString>

// What start-up learned that the rest of the run relies on.
struct Session
{
    QString programFolder;
    QString skinFolder;
    // The scheduled task as the settings file gave it; the scheduler takes it over.
    SettingsValues task;
    int loadedTextHeight = 0;
    int loadedTextWidth = 0;
    // The stored settings were read (completely or up to a damaged line); only then may
    // exit write them back, so a start-up that ended early never wipes the user's file.
    bool settingsRead = false;
    QString settingsPath() const { return programFolder + QStringLiteral("/plumka.ini"); }
};
