#pragma once

#include <QObject>

class QWidget;

// Some window managers (openbox among them) send a frameless tool window, as it is
// mapped, a synthetic configure event that puts it at 0,0 while it stays where it was;
// Qt believes it, and so would everything that follows the window. The guard checks
// every move reported by the window system against the X server and puts Qt right.
class PositionGuard : public QObject
{
    Q_OBJECT
public:
    // Watches the window for as long as it lives; does nothing off X11.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
