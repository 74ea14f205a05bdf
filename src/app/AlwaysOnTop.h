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

    // Boxes and dialogs made on demand (message boxes, input boxes, the find dialog) are
    // caught as they are shown anywhere in `app`: each gets a shown window of `owners`
    // (the first that is visible) as its owner, so the window manager keeps it above that
    // window, and joins the program's layer.
    void watchDialogs(QObject *app, const QList<QWidget *> &owners);

    // Puts one shown window above all others or takes it off that layer.
    static void setHint(QWidget *window, bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(QWidget *window) const;
    void adopt(QWidget *dialog);

    QList<QPointer<QWidget>> m_windows;
    QList<QPointer<QWidget>> m_owners;
    bool m_on = false;
    bool m_watching = false;
};
