#pragma once

#include "app/AlwaysOnTop.h"
#include "app/CommandRouter.h"
#include "app/DisplayMode.h"
#include "app/ExitRoutine.h"
#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/Startup.h"
#include "app/WindowRescue.h"
#include "tray/WidgetTrayWindows.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <memory>

class AboutBox;
class FrameFallback;
class Autostart;
class HTMLHelp;
class Desktop;
class DesktopTaskActions;
class Scheduler;
class SessionPower;
class AutoSave;
class Clock;
class EditCommands;
class FormattingCommands;
class FormattingPanel;
class SkinWindow;
class WindowFollower;
class InstanceLock;
class LinkQuestion;
class ListPropDialog;
class PageController;
class RecoveryJournal;
class PageVersions;
class Trash;
class RequestHandler;
class Messages;
class QKeyEvent;
class SettingsDialog;
class PageTools;
class SpellCheck;
class TextWindow;
class TrayController;
class TrayHost;
class TrayMenu;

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
        Clock *clock;
        // The session's power-off, restart and log-off; none refuses them all.
        SessionPower *power = nullptr;
        // The notification area; null: the desktop's own (QSystemTrayIcon).
        TrayHost *tray = nullptr;
        // Starting at login; null: the desktop's autostart entry of this user.
        Autostart *autostart = nullptr;
        // Where deleted pages go; null: the desktop's trash.
        Trash *trash = nullptr;
    };

    Program(Platform platform, const QString &programFolder);
    ~Program() override;

    Startup::Outcome start();
    // The system asks the program to end (SIGTERM and the like): save what the way out
    // saves, without asking anything, and end, also while start-up shows a message.
    void requestEnd();
    bool endRequested() const { return m_endRequested; }
    // Saves what can be saved without asking (the session or the display is ending);
    // text that could not be saved stays in the recovery journal.
    void saveForSessionEnd();

    Session &session() { return m_session; }
    // Where the program's own files are looked for beside the program folder's: the
    // executable's folder (a test points it elsewhere).
    void setInstalledDir(const QString &folder) { m_installedDir = folder; }
    TextWindow *textWindow() const { return m_first; }
    SkinWindow *skinWindow() const { return m_full; }
    WindowFollower *follower() const { return m_follower; }
    SettingsDialog *settingsDialog() const { return m_settings; }
    ExitRoutine &exitRoutine() { return *m_exit; }
    PageController *pages() const { return m_pages; }
    AutoSave *autoSave() const { return m_autoSave; }
    LinkQuestion *linkQuestion() const { return m_linkQuestion; }
    ListPropDialog *listProperties() const { return m_listProp; }
    CommandRouter *commands() const { return m_commands; }
    SpellCheck *spellCheck() const { return m_spell; }
    PageTools *pageTools() const { return m_tools; }
    FormattingCommands *formatting() const { return m_formatting; }
    // The formatting panel while it is open, else null.
    FormattingPanel *formattingPanel() const;
    void showFormattingPanel();
    RecoveryJournal *journal() const { return m_journal; }
    // The scheduled task: its run-now is RunTask().
    Scheduler *scheduler() const;
    TrayController *tray() const { return m_tray; }
    // What the command line and a second start ask of this copy.
    RequestHandler *requests() const { return m_requests.get(); }
    TrayMenu *trayMenu() const { return m_trayMenu; }
    // Windows made by later parts (the About box, the task wizard) register here, so that
    // hiding to the notification area takes them along.
    WidgetTrayWindows &trayWindows() { return m_trayWindows; }
    // The About box while it exists (it is made on first showing and discarded by Escape).
    AboutBox *aboutBox() const;

public slots:
    // Shows the About box, modeless: the skin's help button and the tray menu's help.
    void showAbout();
    // F1 in any window: the help window, above the window it was asked from.
    void showHelp(QWidget *window);

private:
    void applyTransparency();
    void onTextClicked();
    void loadSkin(const QString &folder);
    void confirmSettings();
    bool takeChosenSkin();
    void recoverJournals();
    void wireScheduler();
    void wireTray();

    Platform m_platform;
    Session m_session;
    QString m_installedDir = QCoreApplication::applicationDirPath();
    SettingsDialog *m_settings;
    TextWindow *m_first;
    SkinWindow *m_full;
    WindowFollower *m_follower;
    PageController *m_pages;
    AutoSave *m_autoSave;
    LinkQuestion *m_linkQuestion;
    ListPropDialog *m_listProp;
    AlwaysOnTop m_onTop;
    std::unique_ptr<DisplayMode> m_mode;
    std::unique_ptr<WindowRescue> m_rescue;
    FrameFallback *m_frameFallback = nullptr;
    std::unique_ptr<SettingsApplier> m_applier;
    std::unique_ptr<ExitRoutine> m_exit;
    EditCommands *m_edit;
    CommandRouter *m_commands;
    SpellCheck *m_spell;
    PageTools *m_tools = nullptr;
    FormattingCommands *m_formatting;
    QPointer<FormattingPanel> m_panel;
    RecoveryJournal *m_journal;
    PageVersions *m_versions;
    std::unique_ptr<DesktopTaskActions> m_taskActions;
    TrayHost *m_trayHost;
    WidgetTrayWindows m_trayWindows;
    TrayController *m_tray;
    TrayMenu *m_trayMenu;
    // The settings file asked to start in the notification area.
    bool m_startHidden = false;
    bool m_endRequested = false;
    QPointer<AboutBox> m_about;
    std::unique_ptr<RequestHandler> m_requests;
    HTMLHelp *m_help = nullptr;
    std::unique_ptr<Autostart> m_ownAutostart;
};
