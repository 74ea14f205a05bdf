#include "app/CommandRouter.h"

#include "app/DisplayMode.h"
#include "app/ExitRoutine.h"
#include "editing/EditCommands.h"
#include "editing/FindDialog.h"
#include "editing/KeyHandover.h"
#include "editing/KeyTable.h"
#include "editing/PopupMenu.h"
#include "pages/ListPropDialog.h"
#include "pages/PageChooser.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "search/FindAllPages.h"
#include "platform/WindowHints.h"
#include "platform/InputFocus.h"
#include "settings/SettingsDialog.h"
#include "skin/SkinWindow.h"

#include <QCheckBox>
#include <QKeyEvent>

CommandRouter::CommandRouter(Targets targets, EditCommands *edit, QObject *parent)
    : QObject(parent), m_t(targets), m_edit(edit), m_menu(new PopupMenu)
{
    connect(m_menu, &PopupMenu::command, this, &CommandRouter::run);
    connect(m_t.first, &TextWindow::rightPressed, this, [this](QPoint at) {
        emit menuOpening(at);
        m_menu->popup(at);
    });
    connect(m_t.first, &TextWindow::keyCommand, this, &CommandRouter::keyCommand);
    // The page button's menu, reachable from the keyboard as a submenu of the context menu.
    if (QMenu *pages = m_t.pages->menu()) {
        QAction *item = m_menu->insertMenu(m_menu->action(EditCommand::FindAllPages), pages);
        item->setText(tr(" Страни&цы"));
        item->setObjectName(QStringLiteral("mnuPages"));
    }
    connect(m_t.pages, &PageController::chooserRequested, this,
            [this] { run(EditCommand::ChoosePage); });
    wireSkin();
}

CommandRouter::~CommandRouter()
{
    // The menu was created without a parent, so no QObject parent deletes it; pointers taken from
    // menu() end here.
    delete m_menu;
}

void CommandRouter::wireSkin()
{
    SkinWindow *full = m_t.full;
    connect(full, &SkinWindow::copyRequested, this, [this] { run(EditCommand::Copy); });
    connect(full, &SkinWindow::cutRequested, this, [this] { run(EditCommand::Cut); });
    connect(full, &SkinWindow::pasteRequested, this, [this] { run(EditCommand::Paste); });
    connect(full, &SkinWindow::findRequested, this, &CommandRouter::showFind);
    connect(full, &SkinWindow::pageMenuRequested, this, &CommandRouter::showPageMenu);
    connect(full, &SkinWindow::switchModeRequested, this, [this] { m_t.mode->switchMode(); });
    // The result is dropped: when a save fails, exitProgram() has already shown the message and
    // the program simply stays open.
    connect(full, &SkinWindow::exitRequested, this, [this] { m_t.exit->exitProgram(); });
    // The settings button shows the dialog as it stands; the menu item also sets the
    // size boxes for the mode first.
    connect(full, &SkinWindow::optionsRequested, this,
            [this] { WindowHints::bringForward(m_t.settings); });
    // The skin window has no text input: what is typed there, but for its commands, goes
    // into the text.
    KeyHandover::forWindow(full, m_t.first->text());
    connect(full, &SkinWindow::characterKeyPressed, this,
            [this](const QString &text, int key, Qt::KeyboardModifiers modifiers) {
                // A key that stands for no command gives EditCommand::None, which keyCommand()
                // ignores.
                keyCommand(KeyTable::commandFor(key, modifiers, text));
            });
}

void CommandRouter::run(EditCommand command)
{
    if (m_edit->run(command))
        return;
    switch (command) {
    case EditCommand::SwitchMode:
        m_t.mode->switchMode();
        break;
    case EditCommand::Settings:
        showSettings();
        break;
    case EditCommand::SheetProperties:
        WindowHints::bringForward(m_t.listProp);
        break;
    case EditCommand::Find:
        showFind();
        break;
    case EditCommand::FindAllPages:
        FindAllPages::open(m_t.pages, m_t.first->text(), m_t.first,
                           m_t.settings->cAlTop->isChecked());
        break;
    case EditCommand::ChoosePage:
        PageChooser::open(m_t.pages, m_t.first->text(), m_t.first,
                          m_t.settings->cAlTop->isChecked());
        break;
    case EditCommand::FormattingPanel:
        emit formattingPanelRequested();
        break;
    case EditCommand::Exit:
        m_t.exit->exitProgram();
        break;
    case EditCommand::RunTask:
        emit runTaskRequested();
        break;
    case EditCommand::FindNext:
    case EditCommand::FindPrevious:
    case EditCommand::ZoomIn:
    case EditCommand::ZoomOut:
    case EditCommand::ZoomReset:
    case EditCommand::Export:
        emit toolCommand(command);
        break;
    case EditCommand::About:
        m_t.full->runReleaseAction(SkinButtonId::Help);
        break;
    case EditCommand::Tray:
        // The menu's " В трей" hides as the skin's tray button does.
        m_t.full->runReleaseAction(SkinButtonId::Tray);
        break;
    default:
        break;
    }
}

void CommandRouter::keyCommand(EditCommand command)
{
    // Keys that stand for a skin button act as its release, which also clears its look.
    switch (command) {
    case EditCommand::Find:
        m_t.full->runReleaseAction(SkinButtonId::Find);
        break;
    case EditCommand::Settings:
        m_t.full->runReleaseAction(SkinButtonId::Options);
        break;
    case EditCommand::Exit:
        m_t.full->runReleaseAction(SkinButtonId::Exit);
        break;
    case EditCommand::SwitchMode:
        m_t.full->runReleaseAction(SkinButtonId::Switch);
        break;
    case EditCommand::Tray:
        m_t.full->runReleaseAction(SkinButtonId::Tray);
        break;
    // None has to stop here, or the default branch would offer it to the editing commands.
    case EditCommand::None:
        break;
    default:
        run(command);
        break;
    }
}

void CommandRouter::showSettings()
{
    // The size boxes apply to text-only mode, so they are enabled only when the skin window is
    // hidden, the same rule DisplayMode::apply() follows after a switch.
    m_t.settings->setTextSizeEnabled(!m_t.mode->framed());
    WindowHints::bringForward(m_t.settings);
}

void CommandRouter::showFind()
{
    emit findDialogShown(
        FindDialog::open(m_t.first->text(), m_t.first, m_t.settings->cAlTop->isChecked()));
}

void CommandRouter::showPageMenu(QPoint globalPos)
{
    // exec() returns only after the menu has closed, so the tooltip below shows the page that is
    // current after the choice.
    m_t.pages->menu()->exec(globalPos);
    m_t.full->setPageToolTip(m_t.pages->currentPagePath());
    // The page button kept the keyboard in the skin window; the page is typed into next.
    InputFocus::giveTo(m_t.first->text());
}
