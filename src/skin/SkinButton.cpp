/*
 * Paints one of two pictures, or nothing, according to the look its owner sets, and schedules a
 * repaint when the look or a picture changes.
 */
#include "skin/SkinButton.h"

#include <QPainter>

SkinButton::SkinButton(QWidget *parent) : QWidget(parent)
{
    // Moves are then delivered with no mouse button held, too.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SkinButton::setLook(Look look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void SkinButton::setPressedPicture(const QPixmap &picture)
{
    m_pressed = picture;
    update();
}

void SkinButton::setHoverPicture(const QPixmap &picture)
{
    m_hover = picture;
    update();
}

void SkinButton::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = m_look == Look::Pressed ? m_pressed : m_hover;
    // A missing picture leaves the button looking as it does in the normal look.
    if (m_look == Look::Normal || picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
