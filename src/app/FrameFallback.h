#pragma once

#include <QObject>
#include <functional>

class DisplayMode;
class Messages;

// Framed mode needs the text window inside the skin window at the skin's offset. When the
// window manager keeps a window of the pair off its place, the text window is first put
// at the skin's offset again (a manager that only keeps the frame clear of a panel lets
// it); where the pair still stands apart after that, the manager will not let the
// program place its windows at all (sway centres every X11 window and refuses every
// move), and the pair would show split: the text over the skin's buttons. The program
// then says so once and runs in text-only mode for the rest of the run.
class FrameFallback : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Whether the text window stands at the skin's offset.
        std::function<bool()> together;
        // Puts the text window at the skin's offset.
        std::function<void()> textToSkin;
    };
    FrameFallback(DisplayMode *mode, Messages *messages, Hooks hooks, QObject *parent = nullptr);

    // A window of the pair was kept away from its place.
    void placementRefused();

    // How long the window manager has to move the text window before the pair is looked at.
    static constexpr int settleMs = 800;

private:
    void lookAgain();

    DisplayMode *m_mode;
    Messages *m_messages;
    Hooks m_hooks;
    bool m_looking = false;
    bool m_told = false;
};
