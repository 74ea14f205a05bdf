#pragma once

#include "editing/EditCommand.h"

#include <QObject>

// The key handler of the text window: installed as an event filter on the text control
// (and on the skin window, which hands its keys to the same table), it sees every key
// press before the control and reports the commands of the Ctrl+letter table.
//
// A key of the table is kept from the control once its command has run: on X11 the
// text control binds Ctrl+D to "delete the next character", so passing it on would
// delete a character after every calculation. Every other key goes on untouched.
class EditKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Emitted before the key would have reached the control.
    void command(EditCommand command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
