#include "app/Startup.h"

#include "app/DisplayMode.h"
#include "app/Session.h"
#include "app/SettingsApplier.h"
#include "app/SettingsReader.h"
#include "app/SettingsText.h"
#include "app/StartTrace.h"
#include "app/StoredPaths.h"
#include "app/Welcome.h"
#include "pages/PageController.h"
#include "pages/PageMessages.h"
#include "pages/PageNames.h"
#include "pages/RichTextEdit.h"
#include "pages/SaveLeftovers.h"
#include "pages/TextWindow.h"
#include "platform/DeferredText.h"
#include "platform/Desktop.h"
#include "platform/FileAccess.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "settings/FieldRules.h"
#include "settings/SettingsDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace {

const DeferredText unexpected{
    "Startup", QT_TRANSLATE_NOOP("Startup", "Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.")};

// Makes sure a file exists without changing it. A read-only file, a pipe, a device or a
// link to nothing counts as not openable, also for root.
bool touch(const QString &path)
{
    return FileAccess::touch(path);
}

// The reader's own reasons in the user's language; the system's come translated already.
QString readable(const QString &reason)
{
    if (reason == QStringLiteral("not a regular file"))
        return QCoreApplication::translate("Startup", "это не обычный файл");
    if (reason == QStringLiteral("file too large"))
        return QCoreApplication::translate("Startup", "файл слишком велик");
    return reason;
}

// A size of nothing (or less) gives a window too small to find; the box's own rule
// already keeps the other end.
void keepUsableSizes(SettingsValues &v)
{
    for (QString *size : {&v.textHeight, &v.textWidth}) {
        const std::optional<int> value = FieldRules::int16(*size);
        if (value && *value < DisplayMode::minTextSize)
            *size = QString::number(DisplayMode::minTextSize);
    }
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

    // Looked at before anything of ours is written there.
    const bool newFolder = Welcome::isNewFolder(session.programFolder);
    readSettingsFile();
    // Without a skin the program runs in text-only mode; no skin setting, folder or picture
    // locks the user out of the pages.
    const bool skinned = takeSkin();
    m_p.mode->setFramedAvailable(skinned);
    if (skinned) {
        placeSkinWindow();
        m_p.full->show();
        if (m_hooks.loadSkin)
            m_hooks.loadSkin(session.skinFolder);
    }
    StartTrace::mark("skin window shown");

    SettingsReader::Result read = SettingsReader::read(m_settingsLines, m_p.applier->collect());
    keepUsableSizes(read.values);
    // Left hidden, the skin window is never shown without its picture; the switch then
    // stays in text-only mode.
    if (!skinned)
        read.values.isFul = true;
    m_p.applier->apply(read);
    session.settingsRead = !m_settingsUnreadable;
    m_p.mode->switchMode();
    StartTrace::mark("settings applied, mode switched");

    const bool loaded = loadPage();
    StartTrace::mark("page loaded");
    if (loaded)
        m_p.pages->fillPageMenu();
    if (newFolder)
        welcome();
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
            QCoreApplication::translate("Startup", "Прошлое сохранение страницы \"%1\" было прервано, и осталась "
                           "более новая копия ее текста:\n%2\n\nОткрыть страницу из этой "
                           "копии? (Нет - копия останется на месте.)")
                .arg(PageNames::pageName(QFileInfo(l.pagePath).fileName()), l.path));
    });
}

// Reads what can be read: a file that cannot be made (a read-only folder) reads as empty,
// lines past the 26th are left out, and a file that cannot be read at all is named to the
// user and left untouched; the defaults stand for whatever is missing.
void Startup::readSettingsFile()
{
    const QString path = m_p.session->settingsPath();
    m_settingsLines.clear();
    if (FileAccess::kind(path) == FileAccess::Kind::Missing) {
        touch(path);
        return;
    }
    QString reason;
    const std::optional<QByteArray> bytes =
        FileAccess::read(path, SettingsText::maxFileBytes, &reason);
    if (!bytes) {
        m_settingsUnreadable = true;
        m_p.messages->show(
            Messages::Warning, QStringLiteral("Plumka"),
            QCoreApplication::translate("Startup", "Не удалось прочитать файл настроек\n%1\n(%2)\nPlumka запущена с "
                           "настройками по умолчанию, файл останется как есть.")
                .arg(path, readable(reason)));
        return;
    }
    m_settingsLines = SettingsText::lines(*bytes).mid(0, SettingsText::lineCount);
}

bool Startup::skinUsable(const QString &folder) const
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Whether the skin's outline could be cut from its picture; a folder that cannot be
// listed is not tried.
bool Startup::shapeFrom(const QString &folder)
{
    return skinUsable(folder) && (!m_hooks.buildShape || m_hooks.buildShape(folder));
}

// The stored skin, else the default skin in its place, else none; the user is told which
// folder failed and what the program does instead.
bool Startup::takeSkin()
{
    Session &session = *m_p.session;
    // The skin chooser starts at the skins root, whatever skin is in use.
    if (!m_p.settings->startSkinChooser(session.programFolder + QStringLiteral("/Skins")))
        m_p.messages->error(QCoreApplication::translate("Startup", "Папка со скинами отсутствует"));
    m_p.applier->applyDefaults(m_p.mode->textArea());
    const QString defaultSkin = session.programFolder + QStringLiteral("/Skins/Default");
    const QString stored =
        m_settingsLines.size() >= 16 ? SettingsText::field(m_settingsLines[15], 6, 500) : QString();
    session.skinFolder =
        stored.isEmpty() ? defaultSkin : StoredPaths::skin(stored, session.programFolder);
    if (shapeFrom(session.skinFolder))
        return m_p.settings->showSkinFolder(session.skinFolder);

    const QString failed = session.skinFolder;
    const QString why =
        skinUsable(failed)
            ? QCoreApplication::translate("Startup", "Не удалось прочитать картинку скина:\n%1")
                  .arg(QDir(failed).filePath(QStringLiteral("main.bmp")))
            : QCoreApplication::translate("Startup", "Папка скина не найдена или недоступна:\n%1").arg(failed);
    if (failed != defaultSkin && shapeFrom(defaultSkin)) {
        m_p.messages->error(why + QCoreApplication::translate("Startup", "\nВместо этого скина используется скин по "
                                                 "умолчанию. Другой скин можно выбрать в "
                                                 "настройках (Ctrl+O)."));
        session.skinFolder = defaultSkin;
        return m_p.settings->showSkinFolder(session.skinFolder);
    }
    m_p.messages->error(why + QCoreApplication::translate("Startup", "\nPlumka работает без скина, в текстовом режиме. "
                                             "Скин можно выбрать в настройках (Ctrl+O)."));
    return false;
}

// The newcomer's note goes on the main page only when that page came out empty, as a new
// one does; it is typed text like any other, saved with the page.
void Startup::welcome()
{
    PageController *pages = m_p.pages;
    RichTextEdit *text = m_p.first->text();
    if (pages->currentPagePath() != pages->store().mainPagePath() || !text->document()->isEmpty())
        return;
    text->setPlainText(Welcome::text());
    text->moveCursor(QTextCursor::Start);
    text->document()->setModified(true);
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
