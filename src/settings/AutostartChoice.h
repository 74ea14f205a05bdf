#pragma once

#include <QObject>

class Autostart;
class Messages;
class QCheckBox;

// Ties the settings dialog's box "Запускать при входе в систему" to the desktop's
// autostart entry: the box shows the entry each time the dialog is shown (the desktop's
// own settings may have changed it), and the user's click writes or removes it at once.
class AutostartChoice : public QObject
{
    Q_OBJECT
public:
    AutostartChoice(QCheckBox *box, Autostart *autostart, Messages *messages);

    // Reads the entry into the box.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chosen(bool on);

    QCheckBox *m_box;
    Autostart *m_autostart;
    Messages *m_messages;
};
