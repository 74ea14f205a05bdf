#pragma once

#include "pages/PageFilter.h"

#include <QDialog>

class PageController;
class PageNameModel;
class QLineEdit;
class QListView;
class QTextEdit;

// The quick page chooser: a box that lists the pages whose name holds what is typed, as it
// is typed, and opens the one chosen (Enter or a double click). It serves folders of tens of
// thousands of pages, where the page menu shows only what fits on the screen.
class PageChooser : public QDialog
{
    Q_OBJECT
public:
    PageChooser(PageController *pages, QTextEdit *text, QWidget *parent);
    ~PageChooser() override;

    // Shows the window's chooser (made on first use) with every page listed and the
    // current one chosen.
    static PageChooser *open(PageController *pages, QTextEdit *text, QWidget *parent,
                             bool alwaysOnTop);

    QLineEdit *tFilter;
    QListView *lPages;

    int rowCount() const;
    // Opens the page of the list's chosen row; false when there is none or the switch failed.
    bool openChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void filter();
    int currentEntry() const;

    PageController *m_pages;
    QTextEdit *m_text;
    PageNameModel *m_model;
    PageFilter m_filter;
};
