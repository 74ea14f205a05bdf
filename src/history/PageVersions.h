#pragma once

#include "history/PageHistory.h"
#include "notices/NoticeBar.h"

#include <QObject>
#include <QPointer>
#include <memory>

class Clock;
class HistoryDialog;

class PageController;
class PopupMenu;
class TextWindow;
class Trash;

// Puts the page history, the trash and the notice bar in place: the history and the
// trash go to the page store, the store's notices to the bar over the text window, and
// «История страницы...» into the context menu, after the sheet properties.
class PageVersions : public QObject
{
    Q_OBJECT
public:
    // `historyFolder` empty: beside the recovery journals of the program folder.
    PageVersions(PageController *pages, PopupMenu *menu, TextWindow *window, const Clock *clock,
                 const QString &historyFolder = {}, Trash *trash = nullptr,
                 QObject *parent = nullptr);
    ~PageVersions() override;

    PageHistory *history() { return &m_history; }
    NoticeBar *noticeBar() const { return m_bar; }
    HistoryDialog *showHistory();

    // The settings of plumka.conf's [History] group.
    static HistorySettings readSettings(const QString &programFolder);

private:
    QPointer<PageController> m_pages;
    TextWindow *m_window;
    PageHistory m_history;
    std::unique_ptr<Trash> m_ownTrash;
    QPointer<NoticeBar> m_bar;
    QPointer<HistoryDialog> m_dialog;
};
