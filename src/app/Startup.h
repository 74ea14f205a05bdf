#pragma once

#include <QStringList>
#include <functional>

class DisplayMode;
class InstanceLock;
class Desktop;
class Messages;
class PageController;
class SettingsApplier;
class SettingsDialog;
class TextWindow;
class QWidget;
struct Session;

// Brings the program up in its fixed order: one instance, the skin window and its
// outline, the skin, the settings, the display mode, the current page, the page menu.
class Startup
{
public:
    enum Outcome {
        Running,        // the program runs (possibly after a reported failure)
        SecondInstance  // another copy runs on this folder: end quietly
    };

    struct Parts
    {
        Session *session;
        InstanceLock *lock;
        Desktop *desktop;
        Messages *messages;
        SettingsDialog *settings;
        SettingsApplier *applier;
        DisplayMode *mode;
        TextWindow *first;
        QWidget *full;
        PageController *pages;
    };
    struct SkinHooks
    {
        // Cuts the skin window's outline out of the skin's main picture.
        std::function<bool(const QString &skinFolder)> buildShape;
        // Applies the skin's layout and pictures; reports its own failure.
        std::function<void(const QString &skinFolder)> loadSkin;
    };

    Startup(Parts parts, SkinHooks hooks);
    Outcome run();

private:
    void readSettingsFile();
    bool takeSkin();
    bool skinUsable(const QString &folder) const;
    bool shapeFrom(const QString &folder);
    void placeSkinWindow();
    bool loadPage();
    void welcome();
    void resolveLeftovers();

    Parts m_p;
    SkinHooks m_hooks;
    QStringList m_settingsLines;
    // The settings file could not be read: it is left as it is at exit.
    bool m_settingsUnreadable = false;
};
