/*
 * Two event filters that move typing out of windows about to lose it. A KeyHandover sits either on
 * one window or on the whole application; its eventFilter asks handsOver whether the receiver
 * counts, leaves command keys alone, and sends a copy of any other key to the text. afterAnswer
 * adds the focus change when a box is answered, and retire keeps that box alive for late keys
 * until Retirement or a timer deletes it.
 */
#include "editing/KeyHandover.h"

#include "editing/KeyTable.h"
#include "platform/InputFocus.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Deletes the box when its text window is activated.
class Retirement : public QObject
{
public:
    // Being a child of the box, the filter dies with it, so m_box cannot dangle.
    Retirement(QDialog *box, QWidget *window) : QObject(box), m_box(box)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Deletion waits for the event loop because this runs inside event delivery. A second
        // activation before then is harmless: the box is still deleted once.
        if (event->type() == QEvent::WindowActivate)
            m_box->deleteLater();
        return false;
    }

private:
    QDialog *m_box;
};

constexpr int retireMs = 2000;

} // namespace

KeyHandover::KeyHandover(QWidget *window, QWidget *text, bool whileHidden)
    : QObject(window), m_window(window), m_text(text), m_whileHidden(whileHidden)
{
}

KeyHandover *KeyHandover::forWindow(QWidget *window, QWidget *text)
{
    auto *handover = new KeyHandover(window, text, false);
    window->installEventFilter(handover);
    return handover;
}

KeyHandover *KeyHandover::whileHidden(QWidget *window, QWidget *text)
{
    auto *handover = new KeyHandover(window, text, true);
    // The keys go to whichever widget of the window had the focus.
    qApp->installEventFilter(handover);
    return handover;
}

void KeyHandover::afterAnswer(QDialog *box, QWidget *text)
{
    if (!box || !text)
        return;
    KeyHandover *handover = whileHidden(box, text);
    // accepted and rejected come before finished and before what their other receivers do
    // about the answer; a box of buttons only says finished.
    const auto take = [handover] { InputFocus::giveTo(handover->m_text); };
    connect(box, &QDialog::accepted, handover, take);
    connect(box, &QDialog::rejected, handover, take);
    connect(box, &QDialog::finished, handover, take);
}

void KeyHandover::retire(QDialog *box, QWidget *text)
{
    if (!box)
        return;
    if (text)
        new Retirement(box, text->window());
    // The box is the timer's context, so nothing fires if an activation has deleted it first.
    QTimer::singleShot(retireMs, box, &QObject::deleteLater);
}

bool KeyHandover::handsOver(QObject *receiver) const
{
    // Excluding the text itself stops a loop: the copy sent to it passes through the
    // application-wide filter again.
    if (!m_window || !m_text || receiver == m_text)
        return false;
    if (!m_whileHidden)
        return receiver == m_window;
    // An application filter also sees events for objects that are not widgets, such as the QWindow
    // a key reaches first; the cast lets those pass.
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->window() == m_window && !m_window->isVisible();
}

bool KeyHandover::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !handsOver(watched))
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (KeyTable::commandFor(*key) != EditCommand::None)
        return false;
    // Only a press moves the focus; a release is just passed on.
    if (type == QEvent::KeyPress)
        InputFocus::giveTo(m_text);
    QKeyEvent copy(type, key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(m_text, &copy);
    return true;
}
