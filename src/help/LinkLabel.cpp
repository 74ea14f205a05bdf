/*
 * Turns pointer moves into a hot look and a left press and release into clicked(). Mouse tracking
 * brings the moves without a button held, and the first one makes the label hot; nothing here
 * cools it again, which takes a setHot(false) from outside.
 */
#include "help/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setHot(false);
}

void LinkLabel::setHot(bool hot)
{
    m_hot = hot;
    QFont f = font();
    f.setUnderline(hot);
    setFont(f);
    QPalette p = palette();
    const QColor normal = parentWidget() ? parentWidget()->palette().color(QPalette::ButtonText)
                                         : QPalette().color(QPalette::ButtonText);
    p.setColor(QPalette::WindowText, hot ? hotColor : normal);
    setPalette(p);
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_hot)
        setHot(true);
    event->accept();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button over the label.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Settled before the signal goes out, since a slot may run an event loop of its own.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
