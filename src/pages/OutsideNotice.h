#pragma once

#include <QObject>

class QLabel;
class QTextEdit;

// The page's file leads out of the program folder: the text control says where, at the
// foot of the text, and takes no edits while that page is shown.
class OutsideNotice : public QObject
{
    Q_OBJECT
public:
    explicit OutsideNotice(QTextEdit *text, QObject *parent = nullptr);

    // Where the page leads; empty: the page is the program's own and editable again.
    void show(const QString &target);
    bool shown() const { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QTextEdit *m_text;
    QLabel *m_label;
    bool m_on = false;
};
