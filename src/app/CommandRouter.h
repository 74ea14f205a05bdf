#pragma once

#include "editing/EditCommand.h"

#include <QObject>

class DisplayMode;
class EditCommands;
class FindDialog;
class ExitRoutine;
class ListPropDialog;
class PageController;
class PopupMenu;
class QKeyEvent;
class SettingsDialog;
class SkinWindow;
class TextWindow;

// Runs the commands of the context menu, the Ctrl keys and the skin buttons: editing
// commands on the text, window commands on the windows that own them.
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    struct Targets
    {
        TextWindow *first;
        SkinWindow *full;
        SettingsDialog *settings;
        ListPropDialog *listProp;
        DisplayMode *mode;
        ExitRoutine *exit;
        PageController *pages;
    };

    CommandRouter(Targets targets, EditCommands *edit, QObject *parent = nullptr);
    ~CommandRouter() override;

    PopupMenu *menu() const { return m_menu; }
    void run(EditCommand command);
    // A command of the Ctrl key table, from the skin window's keys or the text window's
    // key handler.
    void keyCommand(EditCommand command);

signals:
    // "Панель настроек текста" or Ctrl+P.
    void formattingPanelRequested();
    // Ctrl+N: the scheduled task's action, now.
    void runTaskRequested();
    // The context menu is about to pop up at the pointer: items for that place go in now.
    void menuOpening(QPoint globalPos);
    // The find dialog was opened or brought forward.
    void findDialogShown(FindDialog *dialog);
    // A page tool's command (find next, zoom, export), run by the tools' installer.
    void toolCommand(EditCommand command);

private:
    void wireSkin();
    void showSettings();
    void showFind();
    void showPageMenu(QPoint globalPos);

    Targets m_t;
    EditCommands *m_edit;
    PopupMenu *m_menu;
};
