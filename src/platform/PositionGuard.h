#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

// Keeps Qt's idea of where a frameless window is, and the place itself, true to what the
// program asked for:
// - some window managers (openbox among them) send a frameless window, as it is mapped, a
//   synthetic configure event that puts it at 0,0 while it stays where it was; Qt would
//   believe it, and so would everything that follows the window. Every move reported by
//   the window system is checked against the X server and Qt is put right, once as it
//   comes and once more when the window manager has had time to settle;
// - some put a frameless window, as they take it, elsewhere than it asked (i3 shifts a
//   floating window by its border and title even when it draws neither) while they honour
//   every later move: the stored place would creep at each start. Once settled after a
//   showing, a window that landed off its place is asked once more for it; when it is
//   still elsewhere after that, the manager does not let the program place its windows
//   (sway centres every X11 window and refuses every move) and says so.
// The X server counts device pixels and the widget logical ones: they are told apart.
class PositionGuard : public QObject
{
    Q_OBJECT
public:
    // Watches the window for as long as it lives; nothing (and null) off X11.
    static PositionGuard *watch(QWidget *window);
    // Where the X server has the window, in the widget's pixels: Qt believes a move the
    // manager refused without a word. Qt's idea of it off X11.
    static QPoint truePosition(const QWidget *window);

signals:
    // The window manager kept the window away from the place the program gave it.
    void placementRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PositionGuard(QWidget *window);
    bool correct(const QPoint &reported);
    void settled();

    static constexpr int settleMs = 300;
    QWidget *m_window;
    QTimer m_settle;
    // Where the program put the window as it was shown, until the manager has placed it.
    QPoint m_asked;
    bool m_placing = false;
    bool m_askedAgain = false;
    // Qt is being told where the window is: not a place the program asks for.
    bool m_correcting = false;
};
