#pragma once

#include <QPoint>

class Desktop;
class SkinWindow;
class TextWindow;

// Brings the program back onto a screen after start-up and each mode switch: in framed
// mode by the skin window's drag area, in text-only mode by the text window itself. The
// text window is moved; the skin window keeps its offset to it.
class WindowRescue
{
public:
    WindowRescue(SkinWindow *full, TextWindow *first, const Desktop *desktop);
    void run();
    // At start-up in framed mode: the skin's visible part wholly on a screen, the pair
    // moved together (a place stored at another scale or on a larger screen).
    void fitFrame();

private:
    void movePair(const QPoint &by, const QPoint &offset);

    SkinWindow *m_full;
    TextWindow *m_first;
    const Desktop *m_desktop;
};
