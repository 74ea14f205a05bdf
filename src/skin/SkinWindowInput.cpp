// The skin window's mouse and key rules: the looks of its buttons, their actions, the
// drag area and the forwarding of typed characters.

#include "skin/SkinWindow.h"

#include "platform/WindowDrag.h"
#include "skin/SkinSurface.h"
#include "skin/WindowFollower.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Held in a QPointer and not owned: once the follower is deleted, drag area presses skip it.
void SkinWindow::setFollower(WindowFollower *follower)
{
    m_follower = follower;
}

void SkinWindow::ResetButtonPictures()
{
    for (SkinButton *b : m_buttons)
        b->setLook(SkinButton::Look::Normal);
}

// Goes through the same path as the mouse, so the button's look returns to normal too. List and
// Copy emit nothing here because they act on the press.
void SkinWindow::runReleaseAction(SkinButtonId id)
{
    buttonReleased(id, Qt::LeftButton);
}

void SkinWindow::activateButton(SkinButtonId id)
{
    SkinButton *b = button(id);
    if (id == SkinButtonId::List)
        emit pageMenuRequested(b->mapToGlobal(QPoint(0, b->height())));
    else if (id == SkinButtonId::Copy)
        emit copyRequested();
    else
        runReleaseAction(id);
}

// Sees mouse events of the surface, the drag area and the buttons before those widgets do.
// Returning true ends an event here; returning false lets the widget handle it as usual.
bool SkinWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    const auto *me = static_cast<QMouseEvent *>(event);
    // Qt sends a double click in place of the second press, so without it a quick second click
    // would show no pressed picture and open no menu.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;

    if (watched == m_surface || watched == m_dragArea) {
        // Reaching the surface or the drag area means the mouse has left the buttons, so a
        // leftover hover picture is cleared.
        if (type == QEvent::MouseMove)
            ResetButtonPictures();
        if (watched == m_dragArea && press) {
            dragAreaPressed(me->button(), me->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    for (int i = 0; i < skinButtonCount; ++i) {
        if (watched != m_buttons[i])
            continue;
        if (type == QEvent::MouseMove)
            buttonMoved(m_buttons[i], me->buttons());
        else if (press)
            buttonPressed(SkinButtonId(i), me->button(), me->globalPosition().toPoint());
        else
            buttonReleased(SkinButtonId(i), me->button());
        return true;
    }
    return false;
}

void SkinWindow::buttonMoved(SkinButton *button, Qt::MouseButtons held)
{
    // While the left button is held the pressed picture stays, wherever the mouse goes.
    if (held == Qt::LeftButton)
        return;
    // All buttons go back to normal first, so the previous one does not keep its hover picture
    // when the mouse passes straight to its neighbour.
    ResetButtonPictures();
    button->setLook(SkinButton::Look::Hover);
}

void SkinWindow::buttonPressed(SkinButtonId id, Qt::MouseButton which, QPoint globalPos)
{
    if (which == Qt::LeftButton)
        button(id)->setLook(SkinButton::Look::Pressed);
    // These two act on the press and for whichever mouse button was used; only the pressed picture
    // is tied to the left one.
    if (id == SkinButtonId::List)
        emit pageMenuRequested(globalPos);
    else if (id == SkinButtonId::Copy)
        emit copyRequested();
}

void SkinWindow::buttonReleased(SkinButtonId id, Qt::MouseButton which)
{
    if (which == Qt::LeftButton)
        button(id)->setLook(SkinButton::Look::Normal);
    // The action runs for whichever mouse button was released, and the release position plays no
    // part in it.
    switch (id) {
    case SkinButtonId::Cut:
        emit cutRequested();
        break;
    case SkinButtonId::Paste:
        emit pasteRequested();
        break;
    case SkinButtonId::Find:
        emit findRequested();
        break;
    case SkinButtonId::Switch:
        emit switchModeRequested();
        break;
    case SkinButtonId::Options:
        emit optionsRequested();
        break;
    case SkinButtonId::Help:
        emit helpRequested();
        break;
    case SkinButtonId::Tray:
        emit trayRequested();
        break;
    case SkinButtonId::Exit:
        emit exitRequested();
        break;
    // Already handled in buttonPressed; a signal here as well would make one click act twice.
    case SkinButtonId::List:
    case SkinButtonId::Copy:
        break;
    }
}

void SkinWindow::dragAreaPressed(Qt::MouseButton which, QPoint globalPos)
{
    // From now on the text window follows the skin window, whichever button was pressed.
    if (m_follower) {
        // Stopped before the other starts, because starting runs a step at once; from here on,
        // moving the text window no longer pulls the skin window along.
        m_follower->stopFormSinh();
        m_follower->startFormSinh2();
    }
    if (which == Qt::LeftButton)
        WindowDrag::start(this, m_dragArea, globalPos);
}

void SkinWindow::keyPressEvent(QKeyEvent *event)
{
    const bool ctrlLetter = (event->modifiers() & Qt::ControlModifier) &&
                            event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    // Find next and previous carry no text either.
    if (event->text().isEmpty() && !ctrlLetter && event->key() != Qt::Key_F3) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit characterKeyPressed(event->text(), event->key(), event->modifiers());
}
