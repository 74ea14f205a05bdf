#include "platform/QtTrayHost.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// A panel that restarts takes its icons back within a few seconds; one that stays away
// longer is gone.
constexpr int watchInterval = 2000;
constexpr int missedChecksAllowed = 2;

} // namespace

QtTrayHost::QtTrayHost(QObject *parent) : TrayHost(parent), m_icon(new QSystemTrayIcon(this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit clicked();
            });
    m_watch.setInterval(watchInterval);
    connect(&m_watch, &QTimer::timeout, this, &QtTrayHost::checkHost);
}

QtTrayHost::~QtTrayHost()
{
    // Nothing of the program stays behind in the panel.
    m_icon->hide();
}

bool QtTrayHost::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayHost::showIcon(const QIcon &icon, const QString &toolTip)
{
    m_icon->setIcon(icon);
    m_icon->setToolTip(toolTip);
    m_icon->show();
    m_missedChecks = 0;
    m_watch.start();
}

void QtTrayHost::removeIcon()
{
    m_watch.stop();
    m_icon->hide();
}

bool QtTrayHost::iconShown() const
{
    return m_icon->isVisible();
}

void QtTrayHost::setMenu(QMenu *menu)
{
    m_icon->setContextMenu(menu);
}

void QtTrayHost::checkHost()
{
    if (available()) {
        m_missedChecks = 0;
        return;
    }
    if (++m_missedChecks < missedChecksAllowed)
        return;
    m_watch.stop();
    emit hostLost();
}
