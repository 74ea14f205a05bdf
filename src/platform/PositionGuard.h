#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

// Some window managers (openbox among them) send a frameless tool window, as it is
// mapped, a synthetic configure event that puts it at 0,0 while it stays where it was;
// Qt believes it, and so would everything that follows the window. The guard checks
// every move reported by the window system against the X server and puts Qt right, once
// as it comes and once more when the window manager has had time to settle.
class PositionGuard : public QObject
{
    Q_OBJECT
public:
    // Watches the window for as long as it lives; does nothing off X11.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PositionGuard(QWidget *window);
    bool correct(const QPoint &reported);

    static constexpr int settleMs = 300;
    QWidget *m_window;
    QTimer m_settle;
};
