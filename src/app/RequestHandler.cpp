#include "app/RequestHandler.h"

#include "app/ExitRoutine.h"
#include "pages/PageController.h"
#include "pages/PageMessages.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FileAccess.h"
#include "platform/Messages.h"
#include "platform/StartupNotice.h"
#include "platform/WindowHints.h"
#include "skin/SkinWindow.h"
#include "tray/TrayController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

// A plain-text file taken as a page: a bound well above any note, far below memory.
constexpr qint64 maxImport = 64 * 1024 * 1024;

QString cannotOpen(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("RequestHandler", "Не удалось открыть файл\n%1\n(%2)").arg(path, reason);
}

} // namespace

RequestHandler::RequestHandler(Parts parts) : m_p(std::move(parts)) {}

void RequestHandler::handle(const CommandLine::Request &request, const QByteArray &startupId,
                            bool secondStart)
{
    m_queue.append({request, startupId, secondStart});
    if (m_busy)
        return;
    m_busy = true;
    while (!m_queue.isEmpty())
        run(m_queue.takeFirst());
    m_busy = false;
}

void RequestHandler::run(const Pending &p)
{
    using CommandLine::Action;
    const CommandLine::Request &r = p.request;
    bool show = r.action == Action::Show || (p.secondStart && r.action == Action::Start);
    if (!r.file.isEmpty() && r.action != Action::Quit) {
        openFile(r.file);
        show = show || p.secondStart;
    }
    switch (r.action) {
    case Action::Hide:
        if (!m_p.tray->inTray())
            m_p.tray->hideToTray();
        break;
    case Action::Toggle:
        if (m_p.tray->inTray() || !shownToUser())
            show = true;
        else
            m_p.tray->hideToTray();
        break;
    case Action::Quit:
        if (m_p.tray->inTray())
            m_p.tray->exitFromTray();
        else
            m_p.exit->exitProgram();
        break;
    default:
        break;
    }
    if (show)
        bringBack();
    StartupNotice::complete(p.startupId);
}

// Seen by the user: the text window on screen and not iconified.
bool RequestHandler::shownToUser() const
{
    return m_p.first->isVisible() && !m_p.first->isMinimized();
}

void RequestHandler::bringBack()
{
    if (m_p.tray->inTray())
        m_p.tray->restoreMainWindows();
    if (!m_p.first->isVisible())
        m_p.first->show();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible() && w->isMinimized())
            w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    if (m_p.rescue)
        m_p.rescue();
    if (m_p.full->isVisible())
        m_p.full->raise();
    m_p.first->raise();
    // Dialogs the user had open stay above the text, as they were.
    for (QWidget *w : windows) {
        if (w->isVisible() && w != m_p.first && w != m_p.full && w->isWindow() &&
            (w->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog)
            w->raise();
    }
    QWidget *focus = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : static_cast<QWidget *>(m_p.first);
    // Given on the user's behalf: they asked for the program by starting it again, which a
    // focus-stealing rule must not undo.
    WindowHints::bringForward(focus);
    if (focus == m_p.first)
        m_p.first->text()->setFocus();
}

bool RequestHandler::openFile(const QString &path)
{
    switch (FileAccess::kind(path)) {
    case FileAccess::Kind::Regular:
        break;
    case FileAccess::Kind::Missing:
    case FileAccess::Kind::DanglingLink:
        m_p.messages->error(cannotOpen(path, QCoreApplication::translate("RequestHandler", "файл не найден")));
        return false;
    default:
        m_p.messages->error(cannotOpen(path, QCoreApplication::translate("RequestHandler", "это не файл")));
        return false;
    }
    if (path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        return switchTo(path);
    return importText(path);
}

// As choosing a page: the current page is saved first, and stays when that fails.
bool RequestHandler::switchTo(const QString &path)
{
    PageController *pages = m_p.pages;
    if (QFileInfo(pages->currentPagePath()) == QFileInfo(path))
        return true;
    // A page still coming in is given up first, as choosing another page from the menu
    // does: the page before it is current again and nothing is written.
    pages->cancelLoad();
    const QString before = pages->currentPagePath();
    if (!pages->saveCurrentPage()) {
        PageMessages::show(m_p.messages,
                           PageMessages::forResult(PageStore::Result::SaveFailed, QString(), before,
                                                   pages->store().lastError()));
        return false;
    }
    pages->setCurrentPagePath(path);
    if (!pages->loadCurrentPage()) {
        pages->setCurrentPagePath(before);
        m_p.messages->error(cannotOpen(path, QCoreApplication::translate("RequestHandler", "файл не читается как страница")));
        return false;
    }
    return true;
}

// RTF written over a text file would lose it for the programs that read it: its text
// becomes a new page named after it, and the file stays as it was.
bool RequestHandler::importText(const QString &path)
{
    QString reason;
    const std::optional<QByteArray> bytes = FileAccess::read(path, maxImport, &reason);
    if (!bytes) {
        if (reason.isEmpty() || reason == QStringLiteral("file too large"))
            reason = QCoreApplication::translate("RequestHandler", "файл больше 64 МБ");
        m_p.messages->error(cannotOpen(path, reason));
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(*bytes);
    if (utf8.hasError()) // an older Russian text file
        text = QStringDecoder("windows-1251").decode(*bytes);
    PageController *pages = m_p.pages;
    const QString base = QFileInfo(path).completeBaseName();
    QString name = base.isEmpty() ? QStringLiteral("Страница") : base;
    PageStore::Result result = PageStore::Result::DuplicateName;
    for (int n = 2; n < 100 && result == PageStore::Result::DuplicateName; ++n) {
        result = pages->store().newPage(name);
        if (result == PageStore::Result::DuplicateName)
            name = QStringLiteral("%1 (%2)").arg(base).arg(n);
    }
    if (result != PageStore::Result::Ok) {
        PageMessages::show(m_p.messages,
                           PageMessages::forResult(result, name, pages->currentPagePath(),
                                                   pages->store().lastError()));
        return false;
    }
    pages->fillPageMenu();
    // Tells the page button and the tray the new page's name.
    pages->setCurrentPagePath(pages->currentPagePath());
    QTextDocument *doc = pages->store().document();
    doc->setPlainText(text);
    doc->setModified(true);
    pages->saveCurrentPage();
    return true;
}
