#pragma once

#include <QObject>

class QWidget;

// F1 in any of the program's windows asks for the help. One filter on the application
// sees the key before the focused control, so every window and dialog, those made later
// included, has it without code of its own.
class HelpKey : public QObject
{
    Q_OBJECT
public:
    explicit HelpKey(QObject *application, QObject *parent = nullptr);

signals:
    // The window F1 was pressed in.
    void helpRequested(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
