#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

class QWidget;

// Windows shown while no window manager runs, or while one is starting, can be left
// unmapped and unmanaged when it takes over the screen: the program would run with no
// window at all. The watch looks a few times in the seconds after a window manager
// comes (the root window's _NET_SUPPORTING_WM_CHECK changing) and after a window of the
// program is shown (the manager may have come in the same instant), and maps again every
// window the program shows that the manager has not taken, at the place the program
// gave it. Between those moments it does nothing.
class WindowManagerWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Does nothing off X11.
    explicit WindowManagerWatch(QObject *parent = nullptr);
    ~WindowManagerWatch() override;

    // Looks at every shown window now; true when one had to be mapped again.
    bool recover();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A few looks while the window manager settles: it may still be taking the windows
    // that existed before it when it announces itself.
    void lookSoon();
    bool managerRunning() const;
    bool recover(QWidget *window);

    bool m_installed = false;
    QTimer m_look;
    int m_looksLeft = 0;
};
