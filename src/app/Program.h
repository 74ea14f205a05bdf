#pragma once

#include "app/AlwaysOnTop.h"
#include "app/DisplayMode.h"
#include "app/ExitRoutine.h"
#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/Startup.h"

#include <QObject>
#include <memory>

class Desktop;
class InstanceLock;
class Messages;
class QKeyEvent;
class SettingsDialog;
class TextWindow;

// Builds the windows of the program and wires them together; start() runs start-up.
class Program : public QObject
{
    Q_OBJECT
public:
    struct Platform
    {
        Desktop *desktop;
        Messages *messages;
        InstanceLock *lock;
    };

    Program(Platform platform, const QString &programFolder);
    ~Program() override;

    Startup::Outcome start();

    Session &session() { return m_session; }
    TextWindow *textWindow() const { return m_first; }
    QWidget *skinWindow() const { return m_full; }
    SettingsDialog *settingsDialog() const { return m_settings; }
    ExitRoutine &exitRoutine() { return *m_exit; }

private:
    void onKey(QKeyEvent *event);
    void applyTransparency();

    Platform m_platform;
    Session m_session;
    SettingsDialog *m_settings;
    TextWindow *m_first;
    QWidget *m_full;
    AlwaysOnTop m_onTop;
    std::unique_ptr<DisplayMode> m_mode;
    std::unique_ptr<SettingsApplier> m_applier;
    std::unique_ptr<ExitRoutine> m_exit;
};
