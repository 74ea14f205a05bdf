#include "editing/KeyHandover.h"

#include "editing/KeyTable.h"
#include "platform/InputFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyHandover::KeyHandover(QWidget *text, QObject *parent) : QObject(parent), m_text(text) {}

void KeyHandover::watch(QObject *target)
{
    if (target)
        target->installEventFilter(this);
}

bool KeyHandover::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !m_text || watched == m_text)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (KeyTable::commandFor(*key) != EditCommand::None)
        return false;
    if (type == QEvent::KeyPress)
        InputFocus::giveTo(m_text);
    QKeyEvent copy(type, key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(m_text, &copy);
    return true;
}
