#pragma once

#include <QDialog>

class DsButton;
class PageStore;
class QLabel;
class QLineEdit;

// The sheet properties window `fListProp`: the current page's name and the number of
// characters of its text, read afresh each time the window becomes active. It does not
// block the other windows.
class ListPropDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListPropDialog(const PageStore *store, QWidget *parent = nullptr);

    void refresh();

protected:
    bool event(QEvent *event) override;

private:
    const PageStore *m_store;
    QLineEdit *m_name;
    QLabel *m_symbols;
    DsButton *m_close;
};
