#pragma once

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

private:
    SkinWindow *m_full;
    TextWindow *m_first;
    const Desktop *m_desktop;
};
