#pragma once

#include <QIcon>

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

    // Edge length of a picture in device-independent pixels.
    static constexpr int Size = 13;
};
