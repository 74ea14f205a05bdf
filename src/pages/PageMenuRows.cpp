#include "pages/PageMenuRows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace PageMenuRows {

int fitting(int availableHeight, int itemHeight, int separatorHeight, int frame)
{
    // The three fixed items and the separator below the pages.
    const int fixed = 3 * itemHeight + separatorHeight + frame;
    return qMax(1, (availableHeight - fixed) / qMax(1, itemHeight));
}

int fitting(const QMenu *menu)
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    QStyle *style = menu->style();
    QStyleOptionMenuItem item;
    item.initFrom(menu);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Xy");
    const int textHeight = menu->fontMetrics().height();
    const int itemHeight =
        style->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(1, textHeight), menu).height();
    QStyleOptionMenuItem separator = item;
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    separator.text.clear();
    const int separatorHeight =
        style->sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(1, 0), menu).height();
    const int frame = 2 * (style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu) +
                           style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu));
    return fitting(screen->availableGeometry().height(), itemHeight, separatorHeight, frame);
}

} // namespace PageMenuRows
