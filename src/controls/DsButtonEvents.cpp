// Pointer and key handling of DsButton: the hover look, clicks, toggling and the
// pointer-leave report.
#include "controls/DsButton.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

void DsButton::resizeEvent(QResizeEvent *)
{
    layoutFace();
}

void DsButton::showEvent(QShowEvent *)
{
    // A button left with its placeholder caption shows its own name instead.
    if (m_caption == QLatin1String("dsButton") && !objectName().isEmpty())
        m_caption = objectName();
    layoutFace();
}

void DsButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        layoutFace();
    QWidget::changeEvent(event);
    update();
}

void DsButton::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit mouseDown(event->button(), event->modifiers(), event->position());
}

void DsButton::mouseMoveEvent(QMouseEvent *event)
{
    m_watching = true;
    // While a button is held the pointer is grabbed and no leave arrives until the
    // release, so a move outside the face is the leave.
    if (!overFace(event->position())) {
        pointerLeft();
        return;
    }
    QPointer<DsButton> alive(this);
    emit mouseMove(event->buttons(), event->modifiers(), event->position());
    if (!alive)
        return;
    if (!m_value)
        showIcon(Icon::Hover, m_iconRest - QPoint(1, 1));
    update();
    // Dragging with the left button drops the border but keeps the face and the mask.
    if (event->buttons() == Qt::LeftButton) {
        m_borderShown = false;
        return;
    }
    if (m_borderShown)
        return;
    if (!m_toggle || !m_value) {
        m_face = hoverFace;
        m_borderShown = true;
    }
}

void DsButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && overFace(event->position());
    m_pressed = false;
    QPointer<DsButton> alive(this);
    emit mouseUp(event->button(), event->modifiers(), event->position());
    if (!alive || !click)
        return;
    this->click();
}

void DsButton::click()
{
    if (m_toggle) {
        m_value = !m_value;
        m_face = m_value ? hoverFace : normalFace;
        m_borderShown = m_value;
    }
    showIcon(Icon::Pressed, m_iconRest + QPoint(1, 1));
    update();
    emit clicked();
}

void DsButton::mouseDoubleClickEvent(QMouseEvent *)
{
    m_pressed = false;
    emit doubleClicked();
}

void DsButton::leaveEvent(QEvent *)
{
    if (m_watching)
        pointerLeft();
}

void DsButton::pointerLeft()
{
    m_watching = false;
    QPointer<DsButton> alive(this);
    emit mouseOut();
    if (!alive || m_value)
        return;
    m_face = normalFace;
    m_borderShown = false;
    showIcon(Icon::Assigned, m_iconRest + QPoint(1, 1));
    update();
}

void DsButton::firstTurn()
{
    if (!m_watching)
        return;
    const bool over =
        isVisible() && (underMouse() || rect().contains(mapFromGlobal(QCursor::pos())));
    if (!over)
        pointerLeft();
}

// Keys are passed on and then left to the window that holds the button, so that Esc
// and Enter reach the dialog.
void DsButton::keyPressEvent(QKeyEvent *event)
{
    QPointer<DsButton> alive(this);
    emit keyDown(event->key(), event->modifiers());
    if (alive && !event->text().isEmpty())
        emit keyPress(event->text());
    event->ignore();
}

void DsButton::keyReleaseEvent(QKeyEvent *event)
{
    emit keyUp(event->key(), event->modifiers());
    event->ignore();
}
