#pragma once

#include "platform/Messages.h"

#include <QMessageBox>
#include <memory>

class QWidget;

// Modal message boxes on screen. A box belongs to the window the user was working in:
// it stands over that window, centred on it, and gives it the keyboard back when it
// closes. Its text shows as given, never read as markup.
class MessageBoxes : public Messages
{
public:
    MessageBoxes();
    void show(Icon icon, const QString &title, const QString &text) override;
    bool ask(const QString &title, const QString &text) override;

    // The box as it is shown, owned by `owner` (see ownerNow); its width keeps the whole
    // title in view.
    static std::unique_ptr<QMessageBox> create(Icon icon, const QString &title, const QString &text,
                                               QWidget *owner = nullptr);

    // The window the user is working in: a modal dialog on top, else the program's
    // active window, else the one that had the keyboard last, else the first shown of
    // the program's windows. Null when none is on screen.
    static QWidget *ownerNow();
};
