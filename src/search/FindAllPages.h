#pragma once

#include "search/PageSearch.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTimer>

class PageController;
class PageTextCache;
class QLabel;
class QLineEdit;
class HitModel;
class QListView;
class QTextEdit;

// The window "Поиск по всем страницам": finds a query in the text and the names of every
// page while it is typed, and opens the chosen match as choosing the page from the page
// menu does. Like the find dialog it does not block the other windows and stays out of
// the task bar; it goes and comes back with the window that owns it (hiding to the
// notification area). Opening a match or closing it only hides it: the pages read stay in
// memory, and the last query and its chosen row are there the next time.
class FindAllPages : public QDialog
{
    Q_OBJECT
public:
    // Typing waits this long for the next key before searching.
    static constexpr int pauseMs = 150;
    // While pages are read, the search is run again this long after some came in: soon
    // while nothing is shown, then less often.
    static constexpr int firstArrivalMs = 30;
    static constexpr int arrivalMs = 300;
    // The query left alone this long, what its searches took from the heap goes back.
    static constexpr int restMs = 1000;
    // Rows shown at most, overall and per page.
    static constexpr int maxRows = 1000;
    static constexpr int maxRowsPerPage = 50;

    FindAllPages(PageController *pages, QTextEdit *text, QWidget *parent = nullptr);
    ~FindAllPages() override;

    // Shows the window of `parent`, creating it if there is none; an open one comes
    // forward with its query selected. With `alwaysOnTop` it is put above all others.
    static FindAllPages *open(PageController *pages, QTextEdit *text, QWidget *parent,
                              bool alwaysOnTop);
    void setAlwaysOnTop(bool on);

    // Searches for the text in the query box now.
    void search();
    // Opens the page of a row, selects its match and hands the focus to the text; false
    // when the page could not be opened (the page store has told the user why).
    bool openRow(int row);
    int rowCount() const;
    QString statusText() const;
    PageTextCache *cache() const { return m_cache; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void queryEdited();
    void pagesArrived();
    void readingDone();
    // Pages are being read, or the files looked at for the first time.
    bool reading() const;
    QList<SearchPage> collectPages();
    PageTextPtr liveText();
    int currentRow() const;
    void selectMatch(const SearchHit &hit, const PageMatcher &matcher);
    int entryOf(const QString &path) const;

    QPointer<PageController> m_pages;
    QPointer<QTextEdit> m_text;
    PageTextCache *m_cache;
    bool m_onTop = false;
    bool m_hiddenWithOwner = false;
    bool m_selectQuery = false;  // once the window is active
    bool m_openWhenRead = false; // Enter came while pages were being read
    bool m_lookedOnce = false;

    QLineEdit *tQuery;
    QListView *lMatches;
    HitModel *m_model;
    QLabel *lStatus;

    QTimer m_pause;      // after a keystroke
    QTimer m_arrival;    // pages coming in while they are read
    QTimer m_rest;       // after the last search
    QString m_query;     // of the rows shown
    int m_pageCount = 0; // in the last search
    PageTextPtr m_live;  // the open page as the editor holds it; null once it changed
    QString m_livePath;
    // The pages of the last search, and what they were made from.
    QStringList m_listedPaths;
    QHash<QString, qsizetype> m_listedIndex;
    QList<bool> m_listedHidden;
    QString m_listedFolder;
    // Their texts as last searched, looked up again as texts come in or go.
    QList<SearchPage> m_searched;
    quint64 m_searchedGeneration = 0;
    QString m_searchedCurrent;
    qsizetype m_currentIndex = -1;
};
