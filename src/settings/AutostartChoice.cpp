#include "settings/AutostartChoice.h"

#include "platform/Autostart.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>

AutostartChoice::AutostartChoice(QCheckBox *box, Autostart *autostart, Messages *messages)
    : QObject(box), m_box(box), m_autostart(autostart), m_messages(messages)
{
    refresh();
    box->window()->installEventFilter(this);
    // Only the user's click changes the entry; the dialog's own filling never does.
    connect(box, &QCheckBox::clicked, this, &AutostartChoice::chosen);
}

void AutostartChoice::refresh()
{
    const QSignalBlocker quiet(m_box);
    m_box->setChecked(m_autostart->isOn());
}

bool AutostartChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_box->window())
        refresh();
    return QObject::eventFilter(watched, event);
}

void AutostartChoice::chosen(bool on)
{
    const bool done = m_autostart->setOn(on);
    refresh();
    if (!done)
        m_messages->error(on ? tr("Не удалось включить запуск при входе в систему")
                         : tr("Не удалось отключить запуск при входе в систему"));
}
