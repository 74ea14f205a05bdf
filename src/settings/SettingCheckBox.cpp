/*
 * A click looks at checkState alone: clear or dimmed becomes checked. Tristate, which Qt turns on
 * when the dimmed state is set, is switched off first.
 */
#include "settings/SettingCheckBox.h"

SettingCheckBox::SettingCheckBox(const QString &name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
}

void SettingCheckBox::nextCheckState()
{
    const bool on = checkState() != Qt::Checked;
    setTristate(false);
    setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
