#include "history/PageVersions.h"

#include "app/OwnSettings.h"
#include "editing/PopupMenu.h"
#include "history/HistoryDialog.h"
#include "notices/NoticeBar.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/Trash.h"
#include "storage/JournalPlace.h"

#include <QAction>
#include <QDir>

namespace {

QString defaultFolder(const QString &programFolder)
{
    return QDir(JournalPlace::forProgramFolder(programFolder)).filePath(QStringLiteral("history"));
}

} // namespace

PageVersions::PageVersions(PageController *pages, PopupMenu *menu, TextWindow *window,
                           const Clock *clock, const QString &historyFolder, Trash *trash,
                           QObject *parent)
    : QObject(parent), m_pages(pages), m_window(window),
      m_history(historyFolder.isEmpty() ? defaultFolder(pages->store().programFolder())
                                        : historyFolder,
                clock),
      m_ownTrash(trash ? nullptr : new DesktopTrash),
      m_bar(new NoticeBar(window, window->text()))
{
    m_history.setSettings(readSettings(pages->store().programFolder()));
    pages->store().setHistory(&m_history);
    pages->store().setTrash(trash ? trash : m_ownTrash.get());
    pages->setNoticeSink([this](const QString &text, const QString &caption,
                                std::function<void()> action) {
        if (!m_bar)
            return;
        if (action)
            m_bar->tell(text, caption, std::move(action));
        else
            m_bar->tell(text);
    });
    if (menu) {
        auto *item = new QAction(tr(" &История страницы..."), menu);
        item->setObjectName(QStringLiteral("mnuHistory"));
        connect(item, &QAction::triggered, this, &PageVersions::showHistory);
        // After the sheet properties: the next item of the menu is found and put behind.
        const QList<QAction *> items = menu->actions();
        const int at = int(items.indexOf(menu->action(EditCommand::SheetProperties)));
        menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, item);
    }
}

PageVersions::~PageVersions()
{
    if (m_pages) {
        m_pages->store().setHistory(nullptr);
        m_pages->store().setTrash(nullptr);
        m_pages->setNoticeSink({});
    }
    delete m_dialog;
}

HistorySettings PageVersions::readSettings(const QString &programFolder)
{
    const OwnSettings own(programFolder);
    HistorySettings s;
    auto number = [&](const char *key, int fallback, int least) {
        bool ok = false;
        const int v = own.value(QStringLiteral("History/") + QLatin1String(key), fallback).toInt(&ok);
        return ok && v >= least ? v : fallback;
    };
    s.enabled = own.boolValue(QStringLiteral("History/Enabled"), s.enabled);
    s.recentMinutes = number("RecentMinutes", s.recentMinutes, 0);
    s.recentStepMinutes = number("RecentStepMinutes", s.recentStepMinutes, 1);
    s.hourlyHours = number("HourlyHours", s.hourlyHours, 0);
    s.dailyDays = number("DailyDays", s.dailyDays, 0);
    s.capMegabytes = number("CapMegabytes", s.capMegabytes, 1);
    return s;
}

HistoryDialog *PageVersions::showHistory()
{
    // What the page holds now is a version too: saved first, so the list ends with it.
    m_pages->saveCurrentPage();
    if (!m_dialog)
        m_dialog = new HistoryDialog(&m_history, m_pages, m_window->text(), m_window);
    m_dialog->setWindowFlag(Qt::Dialog);
    m_dialog->refill();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}
