#pragma once

#include "controls/TwipsPlacer.h"

#include <QDialog>
#include <QPointer>

class DsButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTextEdit;

// The find dialog `fFind`: searches the page for a text and replaces the first match or
// all of them. Every press of the start button (or Enter) begins at the start of the
// page. It does not block the other windows, stays out of the task bar, and is deleted
// when closed, so the next opening starts with empty fields.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QTextEdit *text, QWidget *parent = nullptr);

    // Shows the dialog of `parent`, creating it if none is open; an open one comes
    // forward unchanged. With `alwaysOnTop` it is put above all other windows.
    static FindDialog *open(QTextEdit *text, QWidget *parent, bool alwaysOnTop);

    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const { return m_onTop; }

    // A press of the start button.
    void start();
    // The text in the search field.
    QString searchText() const;
    // Shows in the status bar where find next or previous (F3, Shift+F3) went: the
    // position as after a press, and a note when it went round the end of the page.
    void showStep(int startIndex, bool wrapped, bool backward);
    // The message panel of the status bar.
    QString statusText() const;
    // The first panel of the status bar: the count of a replace all, the note of a wrap.
    QString noteText() const;
    // Twips per pixel of the dialog's drawing: 15 at 96 DPI, less when the captions need
    // a larger scale to fit.
    double twipsPerPixel() const { return m_twips.twipsPerPixel(); }

signals:
    // A search was started for `text`.
    void searched(const QString &text);
    // F3 (forwards) or Shift+F3 (backwards) in the dialog.
    void stepRequested(bool backward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void replaceToggled(bool on);

    QPointer<QTextEdit> m_text;
    TwipsPlacer m_twips;
    bool m_onTop = false;

    QLabel *Label1;
    QLineEdit *FindString;
    QCheckBox *cRep;
    QLineEdit *RepString;
    QCheckBox *Check1;
    DsButton *bCancel;
    DsButton *bStart;
    QStatusBar *StatusBar;
    QLabel *m_countPanel;
    QLabel *m_messagePanel;
};
