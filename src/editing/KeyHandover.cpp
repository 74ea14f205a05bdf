#include "editing/KeyHandover.h"

#include "editing/KeyTable.h"
#include "platform/InputFocus.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

KeyHandover::KeyHandover(QWidget *text, QObject *parent) : QObject(parent), m_text(text) {}

void KeyHandover::watch(QObject *target)
{
    if (target)
        target->installEventFilter(this);
}

void KeyHandover::afterAnswer(QDialog *box, QWidget *text)
{
    if (!box || !text)
        return;
    auto *handover = new KeyHandover(text, box);
    // The first of the box's signals: accepted and rejected come before finished, and
    // before what their other receivers do about the answer.
    const auto take = [box, handover] {
        if (handover->m_taken)
            return;
        handover->m_taken = true;
        InputFocus::giveTo(handover->m_text);
        handover->watch(box->windowHandle());
    };
    connect(box, &QDialog::accepted, handover, take);
    connect(box, &QDialog::rejected, handover, take);
    connect(box, &QDialog::finished, handover, take);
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
