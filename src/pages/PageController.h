#pragma once

#include "pages/PageStore.h"

#include <QObject>
#include <functional>
#include <memory>

class LoadingText;
class OutsideNotice;
class Messages;
class PageWatcher;
class PageLoad;
class PartNavigator;
class QAction;
class QMenu;
class QTextEdit;

// The page menu `mnupopupList` and the page commands behind it, over the page store of
// the text control `mText`: it asks for new names, shows the store's messages and tells
// the windows when the current page changes.
class PageController : public QObject
{
    Q_OBJECT
public:
    PageController(QTextEdit *text, const QString &programFolder, Messages *messages,
                   QObject *parent = nullptr);
    ~PageController() override;

    PageStore &store() { return m_store; }
    const PageStore &store() const { return m_store; }
    QMenu *menu() const { return m_menu.get(); }
    QString currentPagePath() const { return m_store.currentPagePath(); }
    // Start-up sets the page from the settings; nothing is loaded or saved here.
    void setCurrentPagePath(const QString &path);

    void fillPageMenu();
    // Reads the current page's file into the text window, at its top with the caret first
    // (false, nothing changed, when it cannot be read; `why` tells a file too large). A big
    // page is read in the background: true then means the load has begun.
    bool loadCurrentPage(PageStore::Result *why = nullptr);
    // A page is being read in the background: it is current, not yet in the window, and
    // nothing is saved over its file.
    bool loading() const;
    // Ends a background load at once; nothing is written.
    void cancelLoad();
    PartNavigator *parts() const { return m_parts; }
    bool switchPage(int k);
    // Asks for the name (the proposal as its first text) and creates the page. A name
    // that cannot be used is explained and asked for again.
    bool newPage(const QString &proposed = QString());
    bool deletePage();
    // Failures go to the caller, which has its own message.
    bool saveCurrentPage();
    // The backup's source is the page as it is now: another program's change is taken up
    // first.
    bool backupCurrentPage();
    // Takes up what another program did to the current page's file and to the pages'
    // folder (see PageStore::checkOutside); runs by itself when either changes.
    void checkOutside();

    // Where what a save or another program's change did is told; without one, in a box.
    // A notice may offer one action (a caption, what it does).
    using NoticeSink = std::function<void(const QString &text, const QString &actionCaption,
                                          std::function<void()> action)>;
    void setNoticeSink(NoticeSink sink) { m_tell = std::move(sink); }

    // While quiet (the session is ending) what a save did is not shown.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // The input box; tests answer it themselves. An empty answer is a Cancel.
    using NameAsker = std::function<QString(const QString &proposed)>;
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }

signals:
    void currentPageChanged(const QString &path);
    // A page was chosen from the menu, whether or not the switch could be made.
    void pageChosen();
    // «Ещё страницы...»: the pages the menu has no room for are chosen in the page chooser.
    void chooserRequested();
    // A background load ended, with the page in the window or (`ok` false) unreadable.
    void pageLoadFinished(bool ok);

private:
    QAction *addEntryAction(int k);
    void refreshEntryActions();
    // Adds the menu items of entries the store gained and shows or hides the others.
    void syncEntryActions();
    void watchCurrentPage();
    void report(PageStore::Result result, const QString &name, const QString &path);
    // Runs a store operation that may read a page into the text window (see
    // RichTextEdit::readPage).
    bool readPage(const std::function<bool()> &read);
    void startLoad(const QString &path, bool switching);
    void onLoadFinished(bool ok, bool droppedContent);
    void replayKeys();
    // A page whose file leads out of the folder is shown read-only, with where it leads.
    void showWhereItLeads();
    // Asks for a name; `answered` runs with the name the user confirmed while the box still
    // exists (not on Cancel).
    QString askName(const QString &proposed,
                    const std::function<void(const QString &)> &answered);

    QTextEdit *m_text;
    Messages *m_messages;
    PageStore m_store;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_separator = nullptr;
    QAction *m_more = nullptr;
    int m_menuRows = 1;
    QList<QAction *> m_entryActions;
    NameAsker m_askName;
    NoticeSink m_tell;
    bool m_quiet = false;
    bool m_checking = false;
    PageWatcher *m_watcher;
    PageLoad *m_load = nullptr;
    PartNavigator *m_parts = nullptr; // between the parts of a page too tall for one layout
    LoadingText *m_loadingText = nullptr;
    OutsideNotice *m_outside = nullptr;
    bool m_switching = false; // the load under way is a switch from the menu
};
