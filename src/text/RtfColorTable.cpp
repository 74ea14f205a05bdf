#include "text/RtfColorTable.h"

void RtfColorTable::setComponent(int *component, int value)
{
    *component = qBound(0, value, 255);
}

void RtfColorTable::commit()
{
    // Parts still at -1 were not given: red 255 alone commits as 255, 0, 0.
    const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
    if (m_colors.size() < maxColors)
        m_colors.append(automatic ? QColor()
                                  : QColor(qMax(m_red, 0), qMax(m_green, 0), qMax(m_blue, 0)));
    m_red = m_green = m_blue = -1;
}

QColor RtfColorTable::color(int index) const
{
    return index > 0 && index < m_colors.size() ? m_colors.at(index) : QColor();
}
