#pragma once

#include "app/SettingsReader.h"

#include <QPoint>
#include <functional>

class AlwaysOnTop;
class Desktop;
class DisplayMode;
class PageController;
class QWidget;
class SettingsDialog;
class TextWindow;
struct Session;

// Puts the values read from the settings file into the windows and the settings dialog,
// step by step in the file's reading order, and gathers them back at exit.
class SettingsApplier
{
public:
    struct Windows
    {
        QWidget *full;
        TextWindow *first;
        SettingsDialog *settings;
        DisplayMode *mode;
        AlwaysOnTop *onTop;
        Desktop *desktop;
        PageController *pages;
    };
    struct Hooks
    {
        std::function<void()> applyTransparency;
        std::function<void()> startAutoSave;
        std::function<void()> hideToTray;
        std::function<void(bool)> setSnap;
        std::function<void()> followTextOnce; // one step of the skin window following
    };

    SettingsApplier(Windows windows, Hooks hooks, Session *session);

    // The text window's place inside the skin window, in twips.
    void setTextOffset(QPoint twips) { m_offset = twips; }

    // The defaults routine: fills the dialog's boxes; a failing step is skipped.
    void applyDefaults(QSize textAreaTwips);
    // Applies what was read, then the fallback when reading stopped at a damaged line.
    void apply(const SettingsReader::Result &read);
    // The values in force now: what exit writes, and what reading starts from.
    SettingsValues collect() const;

private:
    void applyFallback();

    Windows m_w;
    Hooks m_hooks;
    Session *m_session;
    QPoint m_offset;
};
