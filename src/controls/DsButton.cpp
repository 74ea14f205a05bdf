#include "controls/DsButton.h"

#include "controls/ReadableInk.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtMath>

DsButton::DsButton(QWidget *parent) : DsButton(QStringLiteral("dsButton"), parent) {}

DsButton::DsButton(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_foreColor = palette().color(QPalette::ButtonText);
    // The pointer-leave watch runs from creation: a button that never had the pointer
    // over it reports one leave as soon as events are processed.
    QTimer::singleShot(0, this, &DsButton::firstTurn);
}

void DsButton::setCaption(const QString &caption)
{
    m_caption = caption;
    layoutFace();
    update();
}

void DsButton::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

QPixmap DsButton::picture() const
{
    if (m_icon == Icon::Assigned)
        return m_assigned;
    return QPixmap::fromImage(iconImage());
}

void DsButton::setPicture(const QPixmap &picture)
{
    m_assigned = picture;
    m_icons.assign(picture.toImage(), m_maskColor);
    m_icon = Icon::Masked;
    layoutFace();
    update();
}

void DsButton::setToggle(bool on)
{
    m_toggle = on;
    if (!on) {
        m_value = false;
        m_face = normalFace;
        m_borderShown = false;
        showIcon(Icon::Assigned, m_iconPos);
    }
    update();
}

void DsButton::setValue(bool on)
{
    m_value = m_toggle && on;
    if (m_value) {
        m_face = pressedFace;
        m_borderShown = true;
        // Once set through the value, the darker border stays for every later hover.
        m_borderColor = valueBorder;
        showIcon(Icon::Pressed, m_iconRest + QPoint(1, 1));
    } else {
        m_face = normalFace;
        m_borderShown = false;
        showIcon(Icon::Assigned, m_iconPos);
    }
    update();
}

QSize DsButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int text = fm.horizontalAdvance(m_caption);
    return {iconLeftEdge + ButtonIcons::cell + 3 + text + 8, qMax(25, fm.height() + 10)};
}

// Icon cell at 6 pixels from the left, caption centred in what the cell leaves (with
// the 17-pixel cell its centre lies 11.5 pixels right of the face centre) and cut to
// fit. An icon that shows no picture leaves the caption centred on the face.
void DsButton::layoutFace()
{
    const int w = width();
    const int h = height();
    m_iconPos = QPoint(iconLeftEdge, (h - 15) / 2);
    const QImage &icon = iconImage();
    const bool iconShown = !icon.isNull();
    const int allowed = w - (iconShown ? icon.width() + 3 : 0);
    const QFontMetricsF fm(font());
    int captionWidth = qCeil(fm.horizontalAdvance(m_caption));
    const int captionHeight = qCeil(fm.height());
    if (allowed >= 0 && captionWidth > allowed)
        captionWidth = allowed;
    const double y = (h - captionHeight) / 2;
    const double x = iconShown ? (w - captionWidth + icon.width() + m_iconPos.x()) / 2.0
                               : double((w - captionWidth) / 2);
    m_captionRect = QRectF(x, y, captionWidth, captionHeight);
    m_iconRest = m_iconPos;
}

void DsButton::showIcon(Icon icon, QPoint pos)
{
    m_icon = icon;
    m_iconPos = pos;
}

const QImage &DsButton::iconImage() const
{
    switch (m_icon) {
    case Icon::Hover:
        return m_icons.hover();
    case Icon::Pressed:
        return m_icons.pressed();
    case Icon::Assigned:
        return m_icons.assigned();
    case Icon::Masked:
        break;
    }
    return m_icons.masked();
}

// The face keeps its fixed colours under any desktop palette; the caption follows the face.
QColor DsButton::textColor() const
{
    if (!isEnabled())
        return ReadableInk::dimmedOn(m_face, palette().color(QPalette::Disabled, QPalette::WindowText));
    return ReadableInk::on(m_face, m_foreColor);
}

bool DsButton::overFace(QPointF pos) const
{
    return pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

void DsButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_face);
    const QImage &icon = iconImage();
    if (!icon.isNull())
        p.drawImage(m_iconPos, icon);
    p.setFont(font());
    p.setPen(textColor());
    p.save();
    p.setClipRect(m_captionRect);
    p.drawText(m_captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
    p.restore();
    if (m_borderShown) {
        p.setPen(m_borderColor);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
}
