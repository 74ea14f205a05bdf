#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Moves a top-level window with the pointer from a press until the left button is
// released. The window is moved by us on every pointer move, so its move events (and
// whatever follows it) keep up live under any window manager, or none.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    // `source` is the widget that received the press (its events are taken over until
    // the release); `globalPress` is where the press happened, in screen pixels.
    static WindowDrag *start(QWidget *window, QWidget *source, QPoint globalPress);

    bool active() const { return m_active; }

signals:
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowDrag(QWidget *window, QWidget *source, QPoint globalPress);
    void stop();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_source;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
    bool m_active = true;
};
