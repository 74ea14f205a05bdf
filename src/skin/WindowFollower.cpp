/*
 * Keeps two windows at a fixed offset by watching their events and moving one whenever the other,
 * its leader, changes. The event filter picks the step, the step supplies the leader's size, and
 * follow does the moving. Positions are calculated in twips and converted to whole pixels only
 * when a window is placed. Moves made here come back as events, so a stepping flag and a
 * remembered position per window keep them from starting another step.
 */
#include "skin/WindowFollower.h"

#include "platform/Desktop.h"
#include "platform/Twips.h"
#include "skin/EdgeSnap.h"

#include <QEvent>
#include <QMoveEvent>
#include <QScopedValueRollback>

WindowFollower::WindowFollower(QWidget *textWindow, QWidget *skinWindow, const Desktop *desktop,
                               QObject *parent)
    : QObject(parent), m_text(textWindow), m_skin(skinWindow), m_desktop(desktop)
{
    textWindow->installEventFilter(this);
    skinWindow->installEventFilter(this);
}

void WindowFollower::setLayout(const SkinLayout &layout)
{
    m_offset = QPointF(layout.textOffsetX, layout.textOffsetY);
    m_visibleWidth = layout.visibleWidth;
    m_visibleHeight = layout.visibleHeight;
}

void WindowFollower::startFormSinh()
{
    m_formSinh = true;
    stepFormSinh();
}

void WindowFollower::startFormSinh2()
{
    m_formSinh2 = true;
    stepFormSinh2();
}

void WindowFollower::stepFormSinh()
{
    if (!m_text)
        return;
    follow(Text, m_text->width() * m_desktop->twipsPerPixelX(),
           m_text->height() * m_desktop->twipsPerPixelY());
}

void WindowFollower::stepFormSinh2()
{
    follow(Skin, m_visibleWidth, m_visibleHeight);
}

// The stored offset runs from the skin window to the text window, so it is negated when the text
// window leads. With an offset of 300, a skin at 1000 puts the text at 1300, and a text at 1300
// puts the skin back at 1000.
void WindowFollower::follow(Window leader, double leaderWidth, double leaderHeight)
{
    if (!m_text || !m_skin)
        return;
    // Restores the flag on every return below, so a step that ends early does not leave the filter
    // deaf.
    QScopedValueRollback<bool> guard(m_stepping, true);
    const Window follower = leader == Text ? Skin : Text;
    const QPointF offset = leader == Text ? -m_offset : m_offset;
    const QPointF at = twipsPosition(leader);
    place(follower, at + offset);
    if (!m_snapOn)
        return;
    const QPointF snapped =
        SnapToEdges(at.x(), at.y(), leaderWidth, leaderHeight, m_desktop->screenWidthTwips(),
                    m_desktop->screenHeightTwips());
    if (snapped == at)
        return;
    // The follower is placed from the pixel position the leader really got, not from the snapped
    // twips, so rounding does not change the gap between them.
    const QPoint leaderPixels = place(leader, snapped);
    // A timer would bring the follower along one tick later; here it comes at once.
    place(follower, QPointF(Twips::fromPixels(leaderPixels.x(), m_desktop->twipsPerPixelX()),
                            Twips::fromPixels(leaderPixels.y(), m_desktop->twipsPerPixelY())) +
                        offset);
}

QPointF WindowFollower::twipsPosition(Window w) const
{
    const QPoint p = window(w)->pos();
    return {Twips::fromPixels(p.x(), m_desktop->twipsPerPixelX()),
            Twips::fromPixels(p.y(), m_desktop->twipsPerPixelY())};
}

QPoint WindowFollower::place(Window w, QPointF twips)
{
    const QPoint p(Twips::toPixels(twips.x(), m_desktop->twipsPerPixelX()),
                   Twips::toPixels(twips.y(), m_desktop->twipsPerPixelY()));
    QWidget *widget = window(w);
    // A window already in place would send no move event, and a pending mark left behind could
    // swallow a later real move to that spot.
    if (widget->pos() == p)
        return p;
    // Recorded before move(), which may deliver its event before it returns.
    m_placed[w] = p;
    m_placePending[w] = true;
    widget->move(p);
    return p;
}

// Each placement excuses one matching move event. A move to another position is not an echo and
// leaves the mark standing for the report still to come.
bool WindowFollower::isEcho(Window w, const QEvent *event)
{
    if (event->type() != QEvent::Move || !m_placePending[w])
        return false;
    if (static_cast<const QMoveEvent *>(event)->pos() != m_placed[w])
        return false;
    m_placePending[w] = false;
    return true;
}

bool WindowFollower::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
        return false;
    const Window w = watched == m_text ? Text : Skin;
    // Moves we made ourselves, reported now or later, do not start another step: with
    // both leaders running, each would otherwise answer the other's move for ever.
    if (isEcho(w, event) || m_stepping)
        return false;
    if (w == Text && m_formSinh)
        stepFormSinh();
    else if (w == Skin && m_formSinh2)
        stepFormSinh2();
    return false;
}
