#pragma once

#include "history/PageHistory.h"

#include <QDialog>

class PageController;
class QComboBox;
class QListWidget;
class QPushButton;
class QTextEdit;

// `fHistory`: the versions of a page, newest first, with where each came from; a preview
// of the chosen one; «Восстановить» makes it the page's text (one step Ctrl+Z takes back,
// the text it replaces kept first) and «Сохранить как страницу» makes it a page of its
// own. Deleted pages are among the pages to choose. Enter restores, Esc closes.
class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    HistoryDialog(PageHistory *history, PageController *pages, QTextEdit *text,
                  QWidget *parent = nullptr);

    // Fills the lists for the current page.
    void refill();
    // What the list shows for a version.
    static QString describe(const PageHistory::Version &version);
    QList<PageHistory::Version> shownVersions() const { return m_versions; }

    bool restoreSelected();
    bool saveSelectedAsPage();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillVersions();
    void preview();
    const PageHistory::Version *selected() const;
    QString selectedPagePath() const;

    PageHistory *m_history;
    PageController *m_pages;
    QTextEdit *m_text;
    QComboBox *m_page;
    QListWidget *m_list;
    QTextEdit *m_preview;
    QPushButton *m_restore;
    QPushButton *m_saveAs;
    QPushButton *m_close;
    QList<PageHistory::Version> m_versions;
};
