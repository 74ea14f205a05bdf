#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

// Hands the keys that reach a window without text input over to the text control, which
// also gets the keyboard for the keys that follow. Typed at once while the windows change
// under the user (the page button's menu and the input box closing, the frame shown, a
// window manager slow to move the focus), they would otherwise end in the skin window or in
// a box that was just answered, and be lost there. Keys of the Ctrl+letter table stay with
// the window they reached, which runs their commands.
class KeyHandover : public QObject
{
    Q_OBJECT
public:
    explicit KeyHandover(QWidget *text, QObject *parent = nullptr);

    // Hands over what reaches `target` from now on: a widget, or a window (a QWindow sees
    // every key of its widgets, whichever of them has the focus).
    void watch(QObject *target);

    // Once `box` is answered, however, the text takes the keyboard at once and the keys
    // the window system had already sent to the box go into the text. Call it before
    // connecting what acts on the answer, which then runs after the hand-over. For a box
    // that is asked once: its window hands keys over until it is destroyed.
    static void afterAnswer(QDialog *box, QWidget *text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_text;
    bool m_taken = false;
};
