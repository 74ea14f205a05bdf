/*
 * Marks the picture stale on each setIcon and paints it at once if visible, else in showEvent; the
 * flag spares a repaint on later showings.
 */
#include "settings/IconPreview.h"

#include "tray/TrayIcons.h"

IconPreview::IconPreview(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("icoPreview"));
    setAlignment(Qt::AlignCenter);
}

void IconPreview::setIcon(int index)
{
    m_index = index;
    m_stale = true;
    if (isVisible())
        paintIcon();
}

void IconPreview::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_stale)
        paintIcon();
}

void IconPreview::paintIcon()
{
    m_stale = false;
    setPixmap(TrayIcons::icon(m_index).pixmap(32));
}
