#pragma once

#include "app/SettingsValues.h"

#include <QByteArray>
#include <QStringList>

// The 26 lines of the settings file, in order, from the values in force at exit.
class SettingsWriter
{
public:
    static QStringList lines(const SettingsValues &values);
    static QByteArray bytes(const SettingsValues &values);
};
