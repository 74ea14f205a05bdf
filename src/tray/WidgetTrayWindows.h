#pragma once

#include "tray/TrayWindows.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

// The program's windows for hiding to the notification area. A window that is created
// later, or by a part of the program that comes later, is registered with a getter that
// returns null until the window exists.
class WidgetTrayWindows : public TrayWindows
{
public:
    using Getter = std::function<QWidget *()>;

    void set(TrayWindow w, QWidget *widget);
    void set(TrayWindow w, Getter getter) { m_getters[int(w)] = std::move(getter); }

    bool isVisible(TrayWindow w) const override;
    void show(TrayWindow w) override;
    void hide(TrayWindow w) override;

private:
    QWidget *widget(TrayWindow w) const;

    std::array<Getter, trayWindowCount> m_getters;
};
