#pragma once

#include "app/SettingsValues.h"

#include <QStringList>

// Reads the settings file's lines in the order in which start-up applies them. Reading
// stops at the first damaged line: what came before it is applied, the rest keeps the
// values it had (the defaults).
class SettingsReader
{
public:
    // The steps, in the order they are applied.
    enum Step {
        Lines,
        Mode,
        AlwaysOnTop,
        ScrollBars,
        Snap,
        SkinOpacity,
        TextOpacity,
        AutoSave,
        Background,
        TextHeight,
        TextWidth,
        Position,
        Page,
        Icon,
        ToTray,
        TaskEnabled,
        TaskName,
        TaskDate,
        TaskTime,
        TaskType,
        IgnoreDate,
        TaskText,
        Done
    };

    struct Result
    {
        SettingsValues values;
        Step failedAt = Done;     // the first step that could not be read; Done when none
        int loadedTextHeight = 0; // the size lines as read, before the box clamps them
        int loadedTextWidth = 0;
        bool reached(Step step) const { return step < failedAt; }
        bool complete() const { return failedAt == Done; }
    };

    // `defaults` are the values in force before reading (the defaults routine's).
    static Result read(const QStringList &lines, const SettingsValues &defaults);
};
