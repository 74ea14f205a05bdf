#include "app/WindowRescue.h"

#include "app/OffScreen.h"
#include "pages/TextWindow.h"
#include "platform/Desktop.h"
#include "platform/Twips.h"
#include "skin/SkinWindow.h"

WindowRescue::WindowRescue(SkinWindow *full, TextWindow *first, const Desktop *desktop)
    : m_full(full), m_first(first), m_desktop(desktop)
{
}

void WindowRescue::run()
{
    QRect grip = m_first->geometry();
    if (m_full->isVisible()) {
        const QWidget *area = m_full->dragArea();
        grip = area && !area->geometry().isEmpty() ? area->geometry().translated(m_full->pos())
                                                   : m_full->geometry();
    }
    const QPoint offset = m_first->pos() - m_full->pos();
    movePair(OffScreen::correction(grip, m_desktop->screens()), offset);
}

void WindowRescue::fitFrame()
{
    if (!m_full->isVisible())
        return;
    const SkinLayout &layout = m_full->layout();
    QSize visible(Twips::toPixels(layout.visibleWidth, m_desktop->twipsPerPixelX()),
                  Twips::toPixels(layout.visibleHeight, m_desktop->twipsPerPixelY()));
    if (visible.width() <= 0 || visible.height() <= 0)
        visible = m_full->size();
    movePair(OffScreen::fitting(QRect(m_full->pos(), visible), m_desktop->screens()),
             m_first->pos() - m_full->pos());
}

void WindowRescue::movePair(const QPoint &by, const QPoint &offset)
{
    if (by.isNull())
        return;
    // The text window leads after a switch; in framed mode the skin window follows it.
    m_first->move(m_first->pos() + by);
    if (m_full->isVisible() && m_full->pos() != m_first->pos() - offset)
        m_full->move(m_first->pos() - offset);
}
