/*
 * Paints the skin's picture unscaled over a plain ground; setting a picture stores it and
 * schedules the repaint that will show it.
 */
#include "skin/SkinSurface.h"

#include "skin/ShapeRegion.h"

#include <QPaintEvent>
#include <QPainter>

SkinSurface::SkinSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pic"));
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkinSurface::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void SkinSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(surfaceBackground));
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}
