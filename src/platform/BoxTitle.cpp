#include "platform/BoxTitle.h"

#include <QFontMetrics>
#include <QWidget>

namespace {
// Frame icon, close button and the theme's margins around the title, with some slack for
// a title font larger than the box's own.
constexpr int frameRoom = 120;
} // namespace

int BoxTitle::widthFor(const QWidget *box, const QString &title)
{
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.1);
    return QFontMetrics(bold).horizontalAdvance(title) + frameRoom;
}

void BoxTitle::widen(QWidget *box)
{
    const int needed = widthFor(box, box->windowTitle());
    if (box->width() < needed)
        box->setFixedWidth(needed);
}
