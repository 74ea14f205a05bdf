#pragma once

#include <QIcon>

// The icons the program shows: its own (the plum) on every window, and the one of the
// four the icon slider chooses in the notification area. They are painted for each size
// a screen asks for, high-DPI included.
namespace TrayIcons {

// The icon at slider position `index` (0 to 3); any other index gives the program's icon,
// as a damaged settings file should not leave the notification area without one.
QIcon icon(int index);
QIcon programIcon();

} // namespace TrayIcons
