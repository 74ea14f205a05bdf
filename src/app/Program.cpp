#include "app/Program.h"

#include "pages/AutoSave.h"
#include "pages/LinkQuestion.h"
#include "pages/LinkRule.h"
#include "pages/ListPropDialog.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "platform/PositionGuard.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSessionManager>

Program::Program(Platform platform, const QString &programFolder)
    : m_platform(platform), m_settings(new SettingsDialog), m_first(new TextWindow(platform.desktop)),
      m_full(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)),
      m_pages(new PageController(m_first->text(), programFolder, platform.messages, this)),
      m_autoSave(new AutoSave(&m_pages->store(), platform.messages, this)),
      m_linkQuestion(new LinkQuestion(platform.desktop, m_first->text())),
      m_listProp(new ListPropDialog(&m_pages->store()))
{
    m_session.programFolder = programFolder;
    // Nothing may save over the stored page until start-up has loaded it.
    m_pages->store().setPageLoaded(false);
    m_full->setObjectName(QStringLiteral("Full"));
    m_full->setWindowTitle(QStringLiteral("Plumka"));
    for (QWidget *w : {m_full, static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_settings),
                       static_cast<QWidget *>(m_listProp), static_cast<QWidget *>(m_linkQuestion)})
        m_onTop.add(w);
    PositionGuard::watch(m_full);
    PositionGuard::watch(m_first);

    m_mode = std::make_unique<DisplayMode>(m_full, m_first, m_settings);
    m_first->setFramedQuery([this] { return m_mode->framed(); });

    SettingsApplier::Hooks hooks;
    hooks.applyTransparency = [this] { applyTransparency(); };
    hooks.startAutoSave = [this] { m_autoSave->start(); };
    m_applier = std::make_unique<SettingsApplier>(
        SettingsApplier::Windows{m_full, m_first, m_settings, m_mode.get(), &m_onTop, platform.desktop, m_pages},
        std::move(hooks), &m_session);
    m_exit = std::make_unique<ExitRoutine>(&m_session, m_pages, m_applier.get(), platform.messages);
    connect(m_first->text(), &RichTextEdit::clicked, this, &Program::onTextClicked);
    m_exit->setQuit([] { QCoreApplication::exit(0); });

    // The text-only size boxes resize the text window as they change.
    connect(m_settings->fFullHeight, &NumberBox::sizeChanged, this, [this](int h) {
        m_first->setSizeTwips(m_first->sizeTwips().width(), h);
        m_first->setTextSizeTwips(m_first->textSizeTwips().width(), h + 270);
    });
    connect(m_settings->fFullWidth, &NumberBox::sizeChanged, this, [this](int w) {
        m_first->setSizeTwips(w, m_first->sizeTwips().height());
        m_first->setTextSizeTwips(w + 280, m_first->textSizeTwips().height());
    });

    connect(m_first, &TextWindow::closeRequested, this, [this] { m_exit->exitProgram(); });
    connect(m_first, &TextWindow::keyTyped, this, &Program::onKey);
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { m_exit->saveForSessionEnd(); });
    }
}

Program::~Program()
{
    delete m_listProp;
    delete m_linkQuestion;
    delete m_first;
    delete m_full;
    delete m_settings;
}

Startup::Outcome Program::start()
{
    Startup startup({&m_session, m_platform.lock, m_platform.desktop, m_platform.messages, m_settings,
                     m_applier.get(), m_mode.get(), m_first, m_full, m_pages},
                    {});
    const Startup::Outcome outcome = startup.run();
    if (outcome == Startup::Running) {
        m_first->show();
        m_first->activateWindow();
        m_first->text()->setFocus();
    }
    return outcome;
}

void Program::onKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Q && (event->modifiers() & Qt::ControlModifier))
        m_exit->exitProgram();
}

// A click on a selected web address offers to open it.
void Program::onTextClicked()
{
    if (!LinkRule::isLink(m_first->text()->textCursor().selectedText()))
        return;
    m_linkQuestion->ask();
}

void Program::applyTransparency()
{
    if (!m_platform.desktop->translucencyAvailable())
        return;
    m_full->setWindowOpacity(m_settings->fTranspFull->value() * 2.55 / 255.0);
    m_first->setWindowOpacity(m_settings->fTranspFirst->value() * 2.55 / 255.0);
}
