/*
 * Holds back a draw callback until its widget is shown, with one flag merging all changes made
 * while hidden.
 */
#include "controls/DrawWhenSeen.h"

#include <QEvent>
#include <QWidget>

DrawWhenSeen::DrawWhenSeen(QWidget *widget, std::function<void()> draw)
    : QObject(widget), m_widget(widget), m_draw(std::move(draw))
{
    widget->installEventFilter(this);
}

void DrawWhenSeen::changed()
{
    m_stale = true;
    if (m_widget->isVisible())
        draw();
}

bool DrawWhenSeen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show && m_stale)
        draw();
    return QObject::eventFilter(watched, event);
}

void DrawWhenSeen::draw()
{
    // Cleared before the callback, so a change reported from inside it is not lost.
    m_stale = false;
    m_draw();
}
