#pragma once

#include "platform/TrayHost.h"

#include <QTimer>

class QSystemTrayIcon;

// The notification area through QSystemTrayIcon: StatusNotifierItem over D-Bus where the
// desktop runs a watcher, the X11 tray (XEmbed) otherwise.
class QtTrayHost : public TrayHost
{
    Q_OBJECT
public:
    explicit QtTrayHost(QObject *parent = nullptr);
    ~QtTrayHost() override;

    bool available() const override;
    void showIcon(const QIcon &icon, const QString &toolTip) override;
    void removeIcon() override;
    bool iconShown() const override;
    void setMenu(QMenu *menu) override;

private:
    void checkHost();

    QSystemTrayIcon *m_icon;
    // Only while the icon is shown: whether the notification area is still there.
    QTimer m_watch;
    int m_missedChecks = 0;
};
