#include "app/Program.h"

#include "app/PageTools.h"
#include "access/AccessibleControls.h"
#include "app/FrameFallback.h"
#include "app/RequestHandler.h"
#include "app/StartTrace.h"
#include "editing/EditCommands.h"
#include "editing/FindDialog.h"
#include "editing/PopupMenu.h"
#include "editing/StructureEditing.h"
#include "editing/KeyHandover.h"
#include "help/AboutBox.h"
#include "help/HTMLHelp.h"
#include "help/HelpFile.h"
#include "help/HelpKey.h"
#include "pages/AutoSave.h"
#include "storage/JournalRecovery.h"
#include "pages/LinkQuestion.h"
#include "pages/LinkRule.h"
#include "pages/ListPropDialog.h"
#include "history/PageVersions.h"
#include "pages/PageController.h"
#include "pages/PageMessages.h"
#include "storage/RecoveryJournal.h"
#include "storage/RecoveryQuestion.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "platform/InputFocus.h"
#include "platform/Messages.h"
#include "platform/PositionGuard.h"
#include "platform/SaveReason.h"
#include "platform/Twips.h"
#include "platform/QtTrayHost.h"
#include "platform/WindowHints.h"
#include "platform/XdgAutostart.h"
#include "scheduler/DesktopTaskActions.h"
#include "scheduler/Scheduler.h"
#include "scheduler/SchedulerTab.h"
#include "settings/AutostartChoice.h"
#include "settings/FormattingCommands.h"
#include "settings/FormattingPanel.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"
#include "skin/SkinWindow.h"
#include "skin/Transparency.h"
#include "skin/WindowFollower.h"
#include "spell/SpellCheck.h"
#include "tray/TrayController.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSessionManager>

Program::Program(Platform platform, const QString &programFolder)
    : m_platform(platform), m_settings(new SettingsDialog),
      m_first(new TextWindow(platform.desktop)), m_full(new SkinWindow(platform.desktop)),
      m_follower(new WindowFollower(m_first, m_full, platform.desktop, this)),
      m_pages(new PageController(m_first->text(), programFolder, platform.messages, this)),
      m_autoSave(new AutoSave(&m_pages->store(), platform.messages, this)),
      m_linkQuestion(new LinkQuestion(platform.desktop, m_first->text())),
      m_listProp(new ListPropDialog(&m_pages->store()))
{
    // main() installs it before any window; a program made without main() (tests) too.
    AccessibleControls::install();
    m_session.programFolder = programFolder;
    // Nothing may save over the stored page until start-up has loaded it.
    m_pages->store().setPageLoaded(false);
    for (QWidget *w : {static_cast<QWidget *>(m_full), static_cast<QWidget *>(m_first),
                       static_cast<QWidget *>(m_settings), static_cast<QWidget *>(m_listProp),
                       static_cast<QWidget *>(m_linkQuestion)})
        m_onTop.add(w);
    // Message boxes, input boxes and dialogs made later stand above the program's windows.
    m_onTop.watchDialogs(QCoreApplication::instance(), {m_first, m_full});
    m_mode = std::make_unique<DisplayMode>(m_full, m_first, m_settings);
    FrameFallback::Hooks fallbackHooks;
    fallbackHooks.together = [this] {
        const SkinLayout &layout = m_full->layout();
        const Desktop *desktop = m_platform.desktop;
        return PositionGuard::truePosition(m_first) - PositionGuard::truePosition(m_full) ==
               QPoint(Twips::toPixels(layout.textOffsetX, desktop->twipsPerPixelX()),
                      Twips::toPixels(layout.textOffsetY, desktop->twipsPerPixelY()));
    };
    fallbackHooks.textToSkin = [this] { m_follower->stepFormSinh2(); };
    m_frameFallback = new FrameFallback(m_mode.get(), platform.messages,
                                        std::move(fallbackHooks), this);
    for (QWidget *w : {static_cast<QWidget *>(m_full), static_cast<QWidget *>(m_first)}) {
        if (PositionGuard *guard = PositionGuard::watch(w))
            connect(guard, &PositionGuard::placementRefused, this,
                    [this] { m_frameFallback->placementRefused(); });
    }
    m_mode->setFollowHooks([this] { m_follower->startFormSinh(); },
                           [this] { m_follower->stopFormSinh(); });
    m_rescue = std::make_unique<WindowRescue>(m_full, m_first, platform.desktop);
    // Hiding or showing the frame moves the keyboard (a hidden window drops it, a shown one
    // may be given it): it goes back to the text.
    m_mode->setSwitchedHook([this] {
        m_rescue->run();
        InputFocus::giveTo(m_first->text());
    });
    m_full->setFollower(m_follower);
    m_first->setFramedQuery([this] { return m_mode->framed(); });

    SettingsApplier::Hooks hooks;
    hooks.applyTransparency = [this] { applyTransparency(); };
    hooks.startAutoSave = [this] { m_autoSave->start(); };
    hooks.setSnap = [this](bool on) { m_follower->setSnapOn(on); };
    hooks.followTextOnce = [this] { m_follower->stepFormSinh(); };
    // Acted on at the end of start-up, once every window has its place and mode.
    hooks.hideToTray = [this] { m_startHidden = true; };
    m_applier = std::make_unique<SettingsApplier>(
        SettingsApplier::Windows{m_full, m_first, m_settings, m_mode.get(), &m_onTop,
                                 platform.desktop, m_pages},
        std::move(hooks), &m_session);
    m_exit = std::make_unique<ExitRoutine>(&m_session, m_pages, m_applier.get(), platform.messages);
    connect(m_first->text(), &RichTextEdit::clicked, this, &Program::onTextClicked);
    // A double click in text-only mode makes the text window the one the other follows.
    connect(m_first, &TextWindow::dragModeArmed, this, [this] {
        m_follower->startFormSinh();
        m_follower->stopFormSinh2();
    });
    connect(m_pages, &PageController::currentPageChanged, m_full, &SkinWindow::setPageToolTip);
    // Choosing a page from the menu ends the page button's press.
    connect(m_pages, &PageController::pageChosen, m_full,
            [this] { m_full->button(SkinButtonId::List)->setLook(SkinButton::Look::Normal); });
    connect(m_settings, &SettingsDialog::confirmed, this, &Program::confirmSettings);
    // Keys typed right after "Да" that still reach the closed dialog go into the text, not
    // into one of its fields.
    KeyHandover::whileHidden(m_settings, m_first->text());
    m_edit = new EditCommands(m_first->text(), platform.clock, QLocale(), this);
    m_commands = new CommandRouter(
        {m_first, m_full, m_settings, m_listProp, m_mode.get(), m_exit.get(), m_pages}, m_edit,
        this);
    m_exit->setQuit([] { QCoreApplication::exit(0); });
    m_spell =
        new SpellCheck(m_first->text(), m_commands->menu(), programFolder, platform.messages, this);
    connect(m_commands, &CommandRouter::menuOpening, m_spell, &SpellCheck::prepareMenu);
    m_tools = new PageTools(m_first, m_commands, m_pages, programFolder, platform.messages, this);
    auto *structure = new StructureEditing(m_first->text(), m_commands->menu(), this);
    connect(m_commands, &CommandRouter::menuOpening, structure, &StructureEditing::prepareMenu);
    m_pages->store().setClock(platform.clock);
    m_versions = new PageVersions(m_pages, m_commands->menu(), m_first, platform.clock, {},
                                  platform.trash, this);
    m_journal = new RecoveryJournal(&m_pages->store(), platform.clock, this);
    // The autosave makes the page's file from the journal's copy, beside the window.
    m_autoSave->setMirror(m_journal->mirror());
    connect(m_journal, &RecoveryJournal::writeFailed, this, [this](const QString &reason) {
        // No box may hold up the end of the run.
        if (!m_endRequested && !m_exit->exiting())
            PageMessages::show(m_platform.messages, PageMessages::forJournalFailure(reason));
    });
    wireScheduler();
    wireTray();
    m_requests = std::make_unique<RequestHandler>(
        RequestHandler::Parts{m_first, m_full, m_pages, m_tray, m_exit.get(), platform.messages,
                              [this] { m_rescue->run(); }});

    connect(m_settings, &SettingsDialog::defaultsRequested, this,
            [this] { m_applier->applyDefaults(m_mode->textArea()); });
    m_formatting = new FormattingCommands(
        m_first->text(), platform.messages, [this] { return m_pages->saveCurrentPage(); }, this);
    // Without a printer, a page prints to a PDF file named after it in the home folder.
    m_formatting->setPdfPath([this] {
        return QDir::home().filePath(QFileInfo(m_pages->currentPagePath()).completeBaseName() +
                                     QStringLiteral(".pdf"));
    });
    m_formatting->setSaveFailureReason([this] {
        return SaveReason::describe(m_pages->currentPagePath(), m_pages->store().lastError());
    });
    connect(m_settings, &SettingsDialog::formatting, this,
            [this](FormatOperation op) { m_formatting->run(op, m_settings); });
    connect(m_settings, &SettingsDialog::panelRequested, this, &Program::showFormattingPanel);
    connect(m_commands, &CommandRouter::formattingPanelRequested, this,
            &Program::showFormattingPanel);

    // The text-only size boxes resize the text window as they change.
    connect(m_settings->fFullHeight, &NumberBox::sizeChanged, this, [this](int h) {
        h = qMax(DisplayMode::minTextSize, h);
        m_first->setSizeTwips(m_first->sizeTwips().width(), h);
        m_first->setTextSizeTwips(m_first->textSizeTwips().width(), h + m_first->scrollComp());
    });
    connect(m_settings->fFullWidth, &NumberBox::sizeChanged, this, [this](int w) {
        w = qMax(DisplayMode::minTextSize, w);
        m_first->setSizeTwips(w, m_first->sizeTwips().height());
        m_first->setTextSizeTwips(w + m_first->scrollComp(), m_first->textSizeTwips().height());
    });

    connect(m_full, &SkinWindow::helpRequested, this, &Program::showAbout);
    connect(new HelpKey(QCoreApplication::instance(), this), &HelpKey::helpRequested, this,
            &Program::showHelp);
    if (!m_platform.autostart) {
        m_ownAutostart = std::make_unique<XdgAutostart>(XdgAutostart::fromEnvironment());
        m_platform.autostart = m_ownAutostart.get();
    }
    new AutostartChoice(m_settings->cAutoStart, m_platform.autostart, platform.messages);

    connect(m_first, &TextWindow::closeRequested, this, [this] { m_exit->exitProgram(); });
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { saveForSessionEnd(); });
    }
}

Program::~Program()
{
    // Gone before the text: tearing the document down must not look like a save.
    delete m_journal;
    // The scheduler's actions go before the windows they act on.
    scheduler()->setActions(nullptr);
    delete m_about;
    delete m_listProp;
    delete m_linkQuestion;
    delete m_first;
    delete m_full;
    delete m_settings;
}

Startup::Outcome Program::start()
{
    Startup startup({&m_session, m_platform.lock, m_platform.desktop, m_platform.messages,
                     m_settings, m_applier.get(), m_mode.get(), m_first, m_full, m_pages},
                    {[this](const QString &folder) { return m_full->applyShape(folder); },
                     [this](const QString &folder) { loadSkin(folder); }});
    const Startup::Outcome outcome = startup.run();
    if (outcome != Startup::Running || m_endRequested)
        return outcome;
    m_rescue->fitFrame();
    // Without a notification area the windows show as on any start.
    if (!m_startHidden || !m_tray->startHidden()) {
        m_first->show();
        InputFocus::giveTo(m_first->text());
    }
    StartTrace::mark("text window shown");
    // Text an earlier run left unsaved is offered also when starting in the tray; for a big
    // page once it is in the window.
    if (m_pages->store().pageLoaded()) {
        recoverJournals();
    } else if (m_pages->loading()) {
        connect(
            m_pages, &PageController::pageLoadFinished, this,
            [this](bool ok) {
                if (ok)
                    recoverJournals();
                else
                    m_platform.messages->error(tr(
                        "Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны."));
            },
            Qt::SingleShotConnection);
    }
    return outcome;
}

void Program::wireTray()
{
    m_trayHost = m_platform.tray ? m_platform.tray : new QtTrayHost(this);
    m_trayWindows.set(TrayWindow::Full, m_full);
    m_trayWindows.set(TrayWindow::First, m_first);
    m_trayWindows.set(TrayWindow::Settings, m_settings);
    m_trayWindows.set(TrayWindow::Find, [this]() -> QWidget * {
        return m_first->findChild<FindDialog *>(QString(), Qt::FindDirectChildrenOnly);
    });
    m_trayWindows.set(TrayWindow::ListProp, m_listProp);
    m_trayWindows.set(TrayWindow::About, [this]() -> QWidget * { return m_about.data(); });
    m_trayWindows.set(TrayWindow::Quest, m_linkQuestion);
    m_trayWindows.set(TrayWindow::Panel, [this]() -> QWidget * { return m_panel.data(); });

    TrayController::Hooks hooks;
    hooks.currentPagePath = [this] { return m_pages->currentPagePath(); };
    hooks.iconIndex = [this] { return m_applier->collect().icon; };
    hooks.placeTextAtSkin = [this] { m_follower->stepFormSinh2(); };
    hooks.reapplyMode = [this] { m_mode->reapply(); };
    hooks.lockTextSizeBoxes = [this] { m_settings->setTextSizeEnabled(false); };
    hooks.exitProgram = [this] { return m_exit->exitProgram(); };
    m_tray =
        new TrayController(m_trayHost, &m_trayWindows, m_platform.messages, std::move(hooks), this);
    m_exit->setBeforeSave([this] { m_tray->leaveForExit(); });

    m_trayMenu = new TrayMenu(this);
    m_trayHost->setMenu(m_trayMenu->mnuMain);
    connect(m_full, &SkinWindow::trayRequested, m_tray, &TrayController::hideToTray);
    connect(m_trayMenu->nmuRestore, &QAction::triggered, m_tray,
            &TrayController::restoreMainWindows);
    connect(m_trayMenu->mnuExit, &QAction::triggered, m_tray, &TrayController::exitFromTray);
    connect(m_trayMenu->mnuRunOrg, &QAction::triggered, scheduler(), &Scheduler::RunTask);
    connect(m_trayMenu->mnuHelp, &QAction::triggered, this, &Program::showAbout);
}

void Program::requestEnd()
{
    m_endRequested = true;
    saveForSessionEnd();
    // Ends the event loop, or the box start-up shows; start() then returns at once and no
    // loop is entered again.
    QCoreApplication::exit(0);
}

void Program::saveForSessionEnd()
{
    m_exit->saveForSessionEnd();
    m_journal->secureUnsaved();
}

// Offers back the text an earlier run typed but never saved. Saving is held while the
// question is open: a save then would rewrite the page the journals were taken against.
void Program::recoverJournals()
{
    PageStore &store = m_pages->store();
    m_journal->setActive(true);
    const RecoveryQuestion question(m_first, [this] { return m_onTop.on(); });
    JournalRecovery::Hooks hooks;
    hooks.ask = [&question](const QString &text) { return question.ask(text); };
    hooks.tell = [&question](const QString &text) { question.tell(text); };
    hooks.setCurrentPage = [this](const QString &path) { m_pages->setCurrentPagePath(path); };
    store.setPageLoaded(false);
    JournalRecovery::run(&store, m_journal, hooks);
    store.setPageLoaded(true);
    // What other programs did to the page while the question was open.
    m_pages->checkOutside();
    InputFocus::giveTo(m_first->text());
}

// A click on a selected web address offers to open it.
void Program::onTextClicked()
{
    m_full->ResetButtonPictures();
    if (!LinkRule::isLink(m_first->text()->textCursor().selectedText()))
        return;
    m_linkQuestion->ask();
    // The question goes above all windows when the box asks for it, applied or not.
    if (SettingsDialog::checkState(m_settings->cAlTop) == 1)
        AlwaysOnTop::setHint(m_linkQuestion, true);
}

AboutBox *Program::aboutBox() const
{
    return m_about;
}

void Program::showAbout()
{
    if (!m_about) {
        const QString helpFile =
            HelpFile::locate(m_session.programFolder, m_installedDir);
        m_about = new AboutBox(m_platform.desktop, m_platform.messages, helpFile);
        m_about->centreOnScreen();
        m_onTop.add(m_about);
        connect(m_about, &AboutBox::helpWindowCreated, this,
                [this](QWidget *window) { m_onTop.add(window); });
    }
    WindowHints::bringForward(m_about);
}

void Program::showHelp(QWidget *window)
{
    if (!m_help) {
        m_help = new HTMLHelp(m_platform.desktop, m_platform.messages, this);
        connect(m_help, &HTMLHelp::helpWindowCreated, this,
                [this](QWidget *help) { m_onTop.add(help); });
    }
    const QString file =
        HelpFile::locate(m_session.programFolder, m_installedDir);
    if (!QFileInfo(file).isFile()) {
        m_platform.messages->show(Messages::Warning, QStringLiteral("Plumka"),
                                  HelpFile::missingText(m_session.programFolder));
        return;
    }
    m_help->setCHMFile(file);
    m_help->HHDisplayContents(window);
}

void Program::applyTransparency()
{
    ApplyTransparency(m_full, m_first, m_settings->fTranspFull->value(),
                      m_settings->fTranspFirst->value(),
                      m_platform.desktop->translucencyAvailable());
}

// Applies the skin's layout and pictures. What the skin file gave before a damaged line
// stays in force; the text area lines also set the text-only size boxes.
void Program::loadSkin(const QString &folder)
{
    const SkinLoadResult result = m_full->LoadSkin(folder);
    const SkinLayout &layout = m_full->layout();
    if (result.linesApplied >= 2)
        m_applier->setTextOffset(QPoint(layout.textOffsetX, layout.textOffsetY));
    if (result.linesApplied >= 47)
        m_settings->fFullWidth->setText(QString::number(layout.textWidth));
    if (result.linesApplied >= 48) {
        m_settings->fFullHeight->setText(QString::number(layout.textHeight));
        m_mode->setTextArea(QSize(layout.textWidth, layout.textHeight));
    }
    m_follower->setLayout(layout);
    if (!result.ok)
        m_platform.messages->error(tr("Произошла ошибка при загрузке скина"));
}

// "Да" of the settings dialog: what it holds takes effect on the windows.
void Program::confirmSettings()
{
    // A chosen folder that holds no skin keeps the dialog open, back on the skin in use.
    if (m_settings->skinChosen() && !takeChosenSkin())
        return;
    // A size box emptied by the user takes its clamped value now.
    m_settings->fFullHeight->settle();
    m_settings->fFullWidth->settle();
    m_first->setScrollComp(m_mode->scrollCompFromBox());
    if (m_mode->framed())
        m_mode->fitTextToArea();
    else
        m_mode->reapply();
    const int onTop = SettingsDialog::checkState(m_settings->cAlTop);
    if (onTop != 2)
        m_onTop.apply(onTop);
    m_settings->fTranspFull->settle();
    m_settings->fTranspFirst->settle();
    applyTransparency();
    m_follower->setSnapOn(m_settings->cLip->isChecked());
    m_settings->clearSkinChosen();
    m_settings->hide();
    InputFocus::giveTo(m_first->text());
}

// The chosen skin takes the skin window's place at once. A folder that holds no skin is
// not taken, as the skin window could not be drawn from it: the user is told, the chooser
// goes back to the skin in use, and the dialog stays open.
bool Program::takeChosenSkin()
{
    const QString title = tr("Plumka - Смена скина");
    const QDir folder(m_settings->chosenSkinFolder());
    if (m_settings->chosenSkinFolder().isEmpty())
        return true;
    if (!QFileInfo(folder.filePath(QStringLiteral("skin.ini"))).isFile() ||
        !QFileInfo(folder.filePath(QStringLiteral("main.bmp"))).isFile() ||
        !m_full->applyShape(folder.path())) {
        m_platform.messages->show(Messages::Warning, title,
                                  tr("В выбранной папке нет скина"));
        m_settings->showSkinFolder(m_session.skinFolder);
        m_settings->clearSkinChosen();
        return false;
    }
    m_session.skinFolder = folder.path();
    loadSkin(m_session.skinFolder);
    m_mode->setFramedAvailable(true);
    // The frame moves to the text window at the new skin's text offset.
    m_follower->stepFormSinh();
    return true;
}

FormattingPanel *Program::formattingPanel() const
{
    return m_panel;
}

// The panel is made on its first showing and after each close; an open one comes forward.
void Program::showFormattingPanel()
{
    const bool fresh = !m_panel;
    m_panel = FormattingPanel::open(m_first);
    if (!fresh)
        return;
    connect(m_panel, &FormattingPanel::operation, this,
            [this](FormatOperation op) { m_formatting->run(op, m_panel); });
    m_onTop.add(m_panel);
}

Scheduler *Program::scheduler() const
{
    return m_settings->schedulerTab->scheduler();
}

void Program::wireScheduler()
{
    DesktopTaskActions::Hooks hooks;
    hooks.backupCurrentPage = [this] { return m_pages->backupCurrentPage(); };
    hooks.saveAll = [this] {
        if (m_exit->saveCurrentPage() && m_exit->writeSettings())
            return true;
        m_platform.messages->error(m_exit->failureMessage());
        return false;
    };
    hooks.exitProgram = [this] { m_exit->exitProgram(); };
    hooks.restoreFromTray = [this] {
        m_tray->restoreFromTray();
        if (m_first->isVisible())
            WindowHints::bringForward(m_first);
        return true;
    };
    m_taskActions = std::make_unique<DesktopTaskActions>(m_platform.messages, m_platform.power,
                                                         std::move(hooks));
    SchedulerTab *tab = m_settings->schedulerTab;
    tab->setMessages(m_platform.messages);
    tab->scheduler()->setClock(m_platform.clock);
    tab->scheduler()->setActions(m_taskActions.get());
    connect(tab, &SchedulerTab::wizardCreated, this, [this](QWidget *wizard) {
        m_onTop.add(wizard);
        m_trayWindows.set(TrayWindow::TaskWizard, wizard);
    });
    connect(m_commands, &CommandRouter::runTaskRequested, tab->scheduler(), &Scheduler::RunTask);
}
