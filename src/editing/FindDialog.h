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
    // The message panel of the status bar.
    QString statusText() const;
    // Twips per pixel of the dialog's drawing: 15 at 96 DPI, less when the captions need
    // a larger scale to fit.
    double twipsPerPixel() const { return m_twips.twipsPerPixel(); }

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
