#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps every window of the program on the same layer: on top of all others or not.
// The hint goes on each native window as it is shown: changing it on the widget, or on a
// native window made early, loses the window's position under some window managers.
class AlwaysOnTop : public QObject
{
    Q_OBJECT
public:
    // 1 puts the windows on top, 0 takes them off; any other value changes nothing.
    void apply(int mode);
    void add(QWidget *window);
    bool on() const { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(QWidget *window) const;

    QList<QPointer<QWidget>> m_windows;
    bool m_on = false;
};
