#pragma once

#include "platform/TrayHost.h"

#include <QIcon>
#include <QString>

// A notification area under a test's control: whether there is one, and what the program
// put into it.
class FakeTrayHost : public TrayHost
{
public:
    bool present = true;
    bool shown = false;
    QIcon icon;
    QString toolTip;
    QMenu *menu = nullptr;
    int removals = 0;

    bool available() const override { return present; }
    void showIcon(const QIcon &i, const QString &tip) override
    {
        shown = true;
        icon = i;
        toolTip = tip;
    }
    void removeIcon() override
    {
        if (shown)
            ++removals;
        shown = false;
    }
    bool iconShown() const override { return shown; }
    void setMenu(QMenu *m) override { menu = m; }

    void click() { emit clicked(); }
    void loseHost()
    {
        present = false;
        emit hostLost();
    }
};
