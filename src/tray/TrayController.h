#pragma once

#include "platform/DeferredText.h"
#include "tray/TrayWindows.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class Messages;
class TrayHost;

// Hiding every window of the program behind one icon in the notification area and
// bringing back exactly the windows that were open. Where the desktop has no notification
// area the windows stay on screen: the program is never left without a window or an icon.
class TrayController : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<QString()> currentPagePath;
        std::function<int()> iconIndex; // the icon slider's position
        // Puts the text window at the skin window's position plus the text offset.
        std::function<void()> placeTextAtSkin;
        // Re-applies the display mode the windows are in (its sizes, scroll bars, boxes).
        std::function<void()> reapplyMode;
        // Framed mode takes the text area's size from the skin: the size boxes are locked.
        std::function<void()> lockTextSizeBoxes;
        // Saves the page and the settings and ends the run; false (the user told) when a
        // save failed and the program stays.
        std::function<bool()> exitProgram;
    };

    static const DeferredText noTrayMessage;

    TrayController(TrayHost *host, TrayWindows *windows, Messages *messages, Hooks hooks,
                   QObject *parent = nullptr);

    // The tooltip of the icon: the page's path without ".rtf", then " - Plumka", cut after
    // 63 characters.
    static QString toolTip(const QString &pagePath);

    // Hides every window behind the icon. Refused, with a message, where the desktop has no
    // notification area. True when the program is in the tray afterwards.
    bool hideToTray();
    // Start-up with "ToTray=1": hides to the tray so that the first restore shows the skin
    // window and the text window, that is framed mode, whichever mode was stored. Without a
    // notification area nothing is hidden and nothing is said: the caller shows the windows
    // as on any start.
    bool startHidden();
    // The icon's left click and the scheduler's restore: every window recorded at the last
    // hide comes back, and the display mode is re-applied.
    void restoreFromTray();
    // The menu's "Восстановить": as restoreFromTray, but only the skin window, the text
    // window and the settings dialog come back.
    void restoreMainWindows();
    // The menu's "Выход".
    void exitFromTray();
    // Before any way out writes the settings: the skin and text windows come back and the
    // icon goes, so that the file records the display mode the user had.
    void leaveForExit();

    bool inTray() const { return m_inTray; }
    bool wasVisible(TrayWindow w) const { return m_wasVisible[int(w)]; }

private:
    void restore(int windowCount);

    TrayHost *m_host;
    TrayWindows *m_windows;
    Messages *m_messages;
    Hooks m_hooks;
    std::array<bool, trayWindowCount> m_wasVisible{};
    bool m_inTray = false;
};
