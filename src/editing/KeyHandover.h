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
    // Keys that reach `window` itself, a window with no text input, go into the text.
    static KeyHandover *forWindow(QWidget *window, QWidget *text);
    // Keys that reach `window` or a widget in it while the window is hidden go into the
    // text: the window system sends keys to a window until it has taken in that the window
    // was closed.
    static KeyHandover *whileHidden(QWidget *window, QWidget *text);
    // As whileHidden, and once `box` is answered the text takes the keyboard at once. Call
    // it before connecting what acts on the answer, which then runs after the hand-over.
    static void afterAnswer(QDialog *box, QWidget *text);
    // Destroys an answered box once the text's window is active again, or after two
    // seconds: keys the window system sent to the box are dropped unread once its window
    // is gone, and every one sent before the keyboard moved has arrived by then.
    static void retire(QDialog *box, QWidget *text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyHandover(QWidget *window, QWidget *text, bool whileHidden);
    bool handsOver(QObject *receiver) const;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_text;
    bool m_whileHidden;
};
