#pragma once

#include <QObject>
#include <QPointer>

class FindDialog;
class QTextEdit;

// Runs find next and previous (F3, Shift+F3) on the text for the find dialog's last search
// text, which it keeps when the dialog is closed. With no search yet it asks for the
// dialog instead. An open dialog shows where the step went.
class FindNextRunner : public QObject
{
    Q_OBJECT
public:
    explicit FindNextRunner(QTextEdit *text, QObject *parent = nullptr);

    // Follows a find dialog's searches and its F3 keys; a dialog already followed is
    // left as it is.
    void follow(FindDialog *dialog);
    void step(bool backward);
    QString lastSearch() const { return m_last; }

signals:
    // F3 with nothing searched yet.
    void dialogWanted();

private:
    QPointer<QTextEdit> m_text;
    QPointer<FindDialog> m_dialog;
    QString m_last;
};
