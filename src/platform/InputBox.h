#pragma once

#include <QString>
#include <memory>

class QInputDialog;
class QWidget;

// The program's input box: a question and one line of text, with "OK" and "Отмена", no
// minimise or maximise button, and wide enough for its whole title.
class InputBox
{
public:
    static std::unique_ptr<QInputDialog> create(QWidget *owner, const QString &title,
                                                const QString &prompt, const QString &text);
};
