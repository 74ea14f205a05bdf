#pragma once

#include "platform/Messages.h"

#include <QMessageBox>
#include <memory>

// Modal message boxes on screen.
class MessageBoxes : public Messages
{
public:
    void show(Icon icon, const QString &title, const QString &text) override;
    bool ask(const QString &title, const QString &text) override;

    // The box as it is shown: its owner is given by the program's window layer when it
    // appears; its width keeps the whole title in view.
    static std::unique_ptr<QMessageBox> create(Icon icon, const QString &title,
                                               const QString &text);
};
