#include "skin/ClockFace.h"

#include "skin/ClockText.h"

#include <QPainter>

ClockFace::ClockFace(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Clock"));
    // The label is only a face: clicks and drags belong to the skin window under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ClockFace::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    if (isVisible())
        repaint();
}

void ClockFace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(ClockFont(font(), m_text, width()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}
