#pragma once

#include <QTextTableFormat>

// How a page's tables look: collapsed borders (or none), no spacing between cells and a
// little room inside them; the same for tables read from a file and tables the user makes.
namespace TableLook {

inline QTextTableFormat format(bool borders)
{
    QTextTableFormat format;
    format.setBorder(borders ? 1 : 0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    return format;
}

} // namespace TableLook
