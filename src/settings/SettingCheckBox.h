#pragma once

#include <QCheckBox>

// A check box of the settings dialog. The settings file may give it the dimmed state,
// which counts as off; a user's click only ever turns it on or off, so one click on a
// dimmed or clear box ticks it.
class SettingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    SettingCheckBox(const QString &name, const QString &caption, QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
};
