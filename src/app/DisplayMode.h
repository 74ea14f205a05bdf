#pragma once

#include <QSize>
#include <functional>

class QWidget;
class SettingsDialog;
class TextWindow;

// Framed mode is nothing but the skin window being visible; SwitchMode toggles it and
// applies the sizes of the mode it lands in.
class DisplayMode
{
public:
    DisplayMode(QWidget *full, TextWindow *first, SettingsDialog *settings);

    // The smallest text-only size, in twips, either way: a window the user can still find
    // and grab.
    static constexpr int minTextSize = 1500;

    // Without a usable skin there is no framed mode: the switch stays in text-only mode.
    void setFramedAvailable(bool available) { m_framedAvailable = available; }
    bool framedAvailable() const { return m_framedAvailable; }

    // The skin's text area (framed mode's text window size), in twips.
    void setTextArea(QSize twips) { m_textArea = twips; }
    QSize textArea() const { return m_textArea; }
    // Starts and stops the skin window following the text window.
    void setFollowHooks(std::function<void()> start, std::function<void()> stop);
    // Runs after every switch, with the windows sized and placed for the new mode.
    void setSwitchedHook(std::function<void()> switched) { m_switched = std::move(switched); }

    bool framed() const;
    void switchMode();
    // Applies the sizes of the mode the windows are in, leaving them shown as they are.
    void reapply();
    // Framed mode's text control: the skin's text area plus the scroll-bar margin.
    void fitTextToArea();
    // The scroll-bar margin the check box asks for.
    int scrollCompFromBox() const;

private:
    void apply(bool toFramed);

    QWidget *m_full;
    TextWindow *m_first;
    SettingsDialog *m_settings;
    QSize m_textArea{4000, 3500};
    bool m_framedAvailable = true;
    std::function<void()> m_startFollow;
    std::function<void()> m_stopFollow;
    std::function<void()> m_switched;
};
