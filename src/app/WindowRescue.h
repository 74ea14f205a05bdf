#pragma once

class Desktop;
class SkinWindow;
class TextWindow;

// Brings the program back onto a screen after start-up and each mode switch: in framed
// mode by the skin window's drag area, in text-only mode by the text window itself. Both
// windows move together, so the text stays at its offset in the skin.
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
