#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Keeps every window of the program on the same layer: on top of all others or not.
// Windows created later are put on the current layer when they are registered.
class AlwaysOnTop
{
public:
    // 1 puts the windows on top, 0 takes them off; any other value changes nothing.
    void apply(int mode);
    void add(QWidget *window);
    bool on() const { return m_on; }

private:
    void place(QWidget *window) const;

    QList<QPointer<QWidget>> m_windows;
    bool m_on = false;
};
