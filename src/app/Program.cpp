#include "app/Program.h"

#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSessionManager>

Program::Program(Platform platform, const QString &programFolder)
    : m_platform(platform), m_settings(new SettingsDialog), m_first(new TextWindow(platform.desktop)),
      m_full(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint))
{
    m_session.programFolder = programFolder;
    m_full->setObjectName(QStringLiteral("Full"));
    m_full->setWindowTitle(QStringLiteral("Plumka"));
    for (QWidget *w : {m_full, static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_settings)})
        m_onTop.add(w);

    m_mode = std::make_unique<DisplayMode>(m_full, m_first, m_settings);
    m_first->setFramedQuery([this] { return m_mode->framed(); });

    SettingsApplier::Hooks hooks;
    hooks.applyTransparency = [this] { applyTransparency(); };
    m_applier = std::make_unique<SettingsApplier>(
        SettingsApplier::Windows{m_full, m_first, m_settings, m_mode.get(), &m_onTop, platform.desktop},
        std::move(hooks), &m_session);
    m_exit = std::make_unique<ExitRoutine>(&m_session, m_first, m_applier.get(), platform.messages);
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
    delete m_first;
    delete m_full;
    delete m_settings;
}

Startup::Outcome Program::start()
{
    Startup startup({&m_session, m_platform.lock, m_platform.desktop, m_platform.messages, m_settings,
                     m_applier.get(), m_mode.get(), m_first, m_full},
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

void Program::applyTransparency()
{
    if (!m_platform.desktop->translucencyAvailable())
        return;
    m_full->setWindowOpacity(m_settings->fTranspFull->value() * 2.55 / 255.0);
    m_first->setWindowOpacity(m_settings->fTranspFirst->value() * 2.55 / 255.0);
}
