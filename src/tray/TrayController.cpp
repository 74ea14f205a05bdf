#include "tray/TrayController.h"

#include "platform/Messages.h"
#include "platform/TrayHost.h"
#include "tray/TrayIcons.h"

namespace {

// Hidden text window first, so that nothing of the page stays on screen while the frame
// goes.
constexpr TrayWindow hideOrder[trayWindowCount] = {
    TrayWindow::First,    TrayWindow::Full,  TrayWindow::Settings,
    TrayWindow::About,    TrayWindow::Find,  TrayWindow::TaskWizard,
    TrayWindow::ListProp, TrayWindow::Panel, TrayWindow::Quest};

constexpr int tipLength = 63;

} // namespace

const DeferredText TrayController::noTrayMessage{
    "TrayController",
    QT_TRANSLATE_NOOP("TrayController", "На этом рабочем столе нет области уведомлений (трея). "
                                        "Окна программы остаются на экране.")};

TrayController::TrayController(TrayHost *host, TrayWindows *windows, Messages *messages,
                               Hooks hooks, QObject *parent)
    : QObject(parent), m_host(host), m_windows(windows), m_messages(messages),
      m_hooks(std::move(hooks))
{
    connect(m_host, &TrayHost::clicked, this, &TrayController::restoreFromTray);
    // A notification area that dies with the icon in it would leave nothing to click.
    connect(m_host, &TrayHost::hostLost, this, [this] {
        if (m_inTray)
            restoreFromTray();
    });
}

QString TrayController::toolTip(const QString &pagePath)
{
    QString tip =
        pagePath.chopped(qMin<qsizetype>(4, pagePath.size())) + QStringLiteral(" - Plumka");
    if (tip.size() > tipLength) {
        qsizetype end = tipLength;
        // A character outside the basic plane is kept whole or not at all.
        if (tip.at(end - 1).isHighSurrogate())
            --end;
        tip.truncate(end);
    }
    return tip;
}

bool TrayController::hideToTray()
{
    // A second hide would record every window as hidden, and no click could bring them back.
    if (m_inTray)
        return true;
    if (!m_host->available()) {
        m_messages->error(noTrayMessage);
        return false;
    }
    const int index = m_hooks.iconIndex ? m_hooks.iconIndex() : 0;
    const QString path = m_hooks.currentPagePath ? m_hooks.currentPagePath() : QString();
    m_host->showIcon(TrayIcons::icon(index), toolTip(path));
    for (int i = 0; i < trayWindowCount; ++i)
        m_wasVisible[i] = m_windows->isVisible(TrayWindow(i));
    for (TrayWindow w : hideOrder)
        m_windows->hide(w);
    m_inTray = true;
    return true;
}

bool TrayController::startHidden()
{
    if (!m_host->available())
        return false;
    if (!hideToTray())
        return false;
    m_wasVisible[int(TrayWindow::Full)] = true;
    m_wasVisible[int(TrayWindow::First)] = true;
    return true;
}

void TrayController::restoreFromTray()
{
    restore(trayWindowCount);
}

void TrayController::restoreMainWindows()
{
    restore(3);
}

void TrayController::restore(int windowCount)
{
    for (int i = 0; i < windowCount; ++i) {
        if (m_wasVisible[i])
            m_windows->show(TrayWindow(i));
    }
    // In text-only mode the hidden skin window stays where framed mode left it: the text
    // window is only brought to it while the frame is shown.
    if (m_windows->isVisible(TrayWindow::Full)) {
        if (m_hooks.lockTextSizeBoxes)
            m_hooks.lockTextSizeBoxes();
        if (m_hooks.placeTextAtSkin)
            m_hooks.placeTextAtSkin();
    }
    if (m_hooks.reapplyMode)
        m_hooks.reapplyMode();
    m_host->removeIcon();
    m_inTray = false;
}

void TrayController::leaveForExit()
{
    if (!m_inTray)
        return;
    for (TrayWindow w : {TrayWindow::Full, TrayWindow::First}) {
        if (m_wasVisible[int(w)])
            m_windows->show(w);
    }
    m_host->removeIcon();
    m_inTray = false;
}

void TrayController::exitFromTray()
{
    const bool wasInTray = m_inTray;
    leaveForExit();
    if (m_hooks.exitProgram && m_hooks.exitProgram())
        return;
    // The program stays: the windows it showed get their mode's sizes and places back.
    if (wasInTray) {
        if (m_windows->isVisible(TrayWindow::Full) && m_hooks.placeTextAtSkin)
            m_hooks.placeTextAtSkin();
        if (m_hooks.reapplyMode)
            m_hooks.reapplyMode();
    }
}
