#pragma once

#include <QIcon>
#include <QPixmap>

#include <functional>

class QPainter;

// The seven 13 x 13 pictures of the context menu. The desktop's icon theme supplies them
// where it has a fitting icon; otherwise the program draws its own.
class MenuPictures
{
public:
    static QIcon copy();
    static QIcon cut();
    static QIcon paste();
    static QIcon switchMode();
    static QIcon settings();
    static QIcon tray();
    static QIcon exit();

    // A picture of Size drawn with the program's ink, sharp at the screen's pixel ratio;
    // the tray menu draws its own pictures with it too.
    static QPixmap drawn(const std::function<void(QPainter &)> &draw);
    // The way out: a door with an arrow, in both menus.
    static QPixmap exitDoor();

    // Edge length of a picture in device-independent pixels.
    static constexpr int Size = 13;
};
