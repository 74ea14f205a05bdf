#pragma once

class DisplayMode;
class Messages;

// Framed mode needs the text window inside the skin window at the skin's offset. Where
// the window manager will not let the program place its windows (sway centres every X11
// window and refuses every move), the pair would show split: the text over the skin's
// buttons and the outline nowhere near it. The program then says so once and runs in
// text-only mode for the rest of the run.
class FrameFallback
{
public:
    FrameFallback(DisplayMode *mode, Messages *messages);

    // A window of the pair was kept away from its place.
    void placementRefused();

private:
    DisplayMode *m_mode;
    Messages *m_messages;
    bool m_told = false;
};
