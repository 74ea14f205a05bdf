#pragma once

#include <QObject>

class QIcon;
class QMenu;

// The desktop's notification area as the program uses it: one icon with a tooltip and a
// menu. The real one is QtTrayHost; tests use FakeTrayHost.
class TrayHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the desktop has a notification area now. It may come and go while the
    // program runs (a panel restarting).
    virtual bool available() const = 0;
    // Puts the icon into the notification area, or changes the one that is there.
    virtual void showIcon(const QIcon &icon, const QString &toolTip) = 0;
    // Takes the icon away; nothing happens when there is none.
    virtual void removeIcon() = 0;
    virtual bool iconShown() const = 0;
    // The menu the right button opens on the icon; the host does not own it.
    virtual void setMenu(QMenu *menu) = 0;

signals:
    // The left button on the icon.
    void clicked();
    // The notification area went away while the icon was in it and did not come back.
    void hostLost();
};
