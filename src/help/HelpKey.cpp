#include "help/HelpKey.h"

#include <QKeyEvent>
#include <QWidget>

HelpKey::HelpKey(QObject *application, QObject *parent) : QObject(parent)
{
    application->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    // Only the widget's copy of the key counts: the window system's window sees it first
    // and hands it on, and one press must ask once.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    emit helpRequested(static_cast<QWidget *>(watched)->window());
    return true;
}
