#pragma once

#include <QString>

class QWidget;

// Boxes size themselves to their text; the window manager then cuts a longer title
// ("Добавлен… страницы"). These keep a box wide enough for its whole title.
namespace BoxTitle {

// The width a box needs for the window manager to show `title` whole: the title in a
// bold face of the box's font, with room for the frame's icon and close button.
int widthFor(const QWidget *box, const QString &title);

// Widens a shown box whose width is fixed by its own layout.
void widen(QWidget *box);

} // namespace BoxTitle
