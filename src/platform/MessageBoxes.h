#pragma once

#include "platform/Messages.h"

// Modal message boxes on screen.
class MessageBoxes : public Messages
{
public:
    void show(Icon icon, const QString &title, const QString &text) override;
    bool ask(const QString &title, const QString &text) override;
};
