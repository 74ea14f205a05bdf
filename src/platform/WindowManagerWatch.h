#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Windows shown while no window manager runs, or while one is starting, can be left
// unmapped and unmanaged when it takes over the screen: the program would run with no
// window at all. The watch notices a window manager coming (the root window's
// _NET_SUPPORTING_WM_CHECK changing) and then maps again every window the program shows
// that is not on screen, at the place the program gave it. It also looks once a little
// after start-up, for a manager that came in the same instant as the program.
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

signals:
    // A window of the program was mapped again.
    void windowRecovered(QWidget *window);

private:
    // A few looks while the window manager settles: it may still be taking the windows
    // that existed before it when it announces itself.
    void lookSoon();
    bool managerRunning() const;
    bool recover(QWidget *window);

    bool m_installed = false;
};
