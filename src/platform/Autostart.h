#pragma once

// Starting the program when the user logs in. The stored value lives with the desktop
// (an XDG autostart entry), not in the settings file.
class Autostart
{
public:
    virtual ~Autostart() = default;
    // Whether the desktop starts the program at login.
    virtual bool isOn() const = 0;
    // Asks for it or stops it; false when the desktop's entry could not be changed.
    virtual bool setOn(bool on) = 0;
};
