#include "app/Startup.h"

#include "app/DisplayMode.h"
#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/SettingsReader.h"
#include "app/SettingsText.h"
#include "app/StoredPaths.h"
#include "pages/PageController.h"
#include "pages/PageMessages.h"
#include "pages/PageNames.h"
#include "pages/RichTextEdit.h"
#include "pages/SaveLeftovers.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "platform/FileAccess.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "settings/SettingsDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

const QString skinMissing =
    QStringLiteral("Произошла непредвиденная ошибка. Проверьте наличие выбранного скина");
const QString unexpected =
    QStringLiteral("Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.");

// Makes sure a file exists without changing it. A read-only file, a pipe, a device or a
// link to nothing counts as not openable, also for root.
bool touch(const QString &path)
{
    return FileAccess::touch(path);
}

} // namespace

Startup::Startup(Parts parts, SkinHooks hooks) : m_p(parts), m_hooks(std::move(hooks)) {}

Startup::Outcome Startup::run()
{
    Session &session = *m_p.session;
    if (!m_p.lock->acquire(session.programFolder))
        return SecondInstance;
    if (!m_p.desktop->translucencyAvailable())
        m_p.settings->disableOpacity();

    if (!resolveSkinFolder()) {
        m_p.messages->error(skinMissing);
        return Fatal;
    }
    if (m_hooks.buildShape && !m_hooks.buildShape(session.skinFolder)) {
        m_p.messages->error(unexpected);
        return Running;
    }
    placeSkinWindow();
    m_p.full->show();
    if (m_hooks.loadSkin)
        m_hooks.loadSkin(session.skinFolder);

    m_p.applier->apply(SettingsReader::read(m_settingsLines, m_p.applier->collect()));
    session.settingsRead = true;
    m_p.mode->switchMode();

    if (loadPage())
        m_p.pages->fillPageMenu();
    return Running;
}

// The skin window shows before the settings are applied. Shown where the settings will
// put it, it does not appear at the window manager's own place first; mapped there and
// moved at once, the window manager's placement and the move could arrive either way
// round, and the window stayed where the window manager had put it.
void Startup::placeSkinWindow()
{
    const SettingsReader::Result read =
        SettingsReader::read(m_settingsLines, m_p.applier->collect());
    if (!read.reached(SettingsReader::Position))
        return;
    m_p.full->move(Twips::toPixels(read.values.left, m_p.desktop->twipsPerPixelX()),
                   Twips::toPixels(read.values.top, m_p.desktop->twipsPerPixelY()));
}

// A save cut short may have left a complete copy of a page beside it. One holding the same
// bytes as its page goes; a newer one is offered in the page's place; none is lost.
void Startup::resolveLeftovers()
{
    SaveLeftovers::resolve(m_p.session->programFolder, [this](const SaveLeftovers::Leftover &l) {
        return m_p.messages->ask(
            QStringLiteral("Plumka"),
            QStringLiteral("Прошлое сохранение страницы \"%1\" было прервано, и осталась "
                           "более новая копия ее текста:\n%2\n\nОткрыть страницу из этой "
                           "копии? (Нет - копия останется на месте.)")
                .arg(PageNames::pageName(QFileInfo(l.pagePath).fileName()), l.path));
    });
}

bool Startup::resolveSkinFolder()
{
    Session &session = *m_p.session;
    if (!touch(session.settingsPath()))
        return false;
    // The skin chooser starts at the skins root, whatever skin is in use.
    if (!m_p.settings->startSkinChooser(session.programFolder + QStringLiteral("/Skins"))) {
        m_p.messages->error(QStringLiteral("Папка со скинами отсутствует"));
        session.skinFolder = session.programFolder + QStringLiteral("/Skins/Default");
    }
    m_p.applier->applyDefaults(m_p.mode->textArea());
    const std::optional<QByteArray> bytes =
        FileAccess::read(session.settingsPath(), SettingsText::maxFileBytes);
    if (!bytes)
        return false;
    m_settingsLines = SettingsText::lines(*bytes);
    if (m_settingsLines.size() > SettingsText::lineCount)
        return false;
    const QString stored =
        m_settingsLines.size() >= 16 ? SettingsText::field(m_settingsLines[15], 6, 500) : QString();
    session.skinFolder = stored.isEmpty() ? session.programFolder + QStringLiteral("/Skins/Default")
                                          : StoredPaths::skin(stored, session.programFolder);
    return m_p.settings->showSkinFolder(session.skinFolder);
}

// The stored page when it can be opened; the main page when the stored one exists but
// cannot be written; nothing (and the user told) when its folder is gone.
bool Startup::loadPage()
{
    PageController *pages = m_p.pages;
    const QString stored = pages->currentPagePath();
    if (!QFileInfo(QFileInfo(stored).absolutePath()).isDir()) {
        m_p.messages->error(unexpected);
        return false;
    }
    bool menu = true;
    if (!touch(stored)) {
        pages->setCurrentPagePath(pages->store().mainPagePath());
        menu = false;
        if (!touch(pages->currentPagePath())) {
            m_p.messages->error(unexpected);
            return false;
        }
    }
    resolveLeftovers();
    PageStore::Result why = PageStore::Result::Ok;
    if (!pages->loadCurrentPage(&why)) {
        // A file too large to be a page is named with the limit; the user may move it away.
        if (why == PageStore::Result::PageTooLarge)
            PageMessages::show(m_p.messages, PageMessages::forResult(why, QString(),
                                                                     pages->currentPagePath(),
                                                                     QString()));
        else
            m_p.messages->error(unexpected);
        return false;
    }
    return menu;
}
