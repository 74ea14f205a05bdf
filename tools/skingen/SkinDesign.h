#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// What tells one painted skin from another: its folder's name, the outline, where the
// text, the clock and the buttons lie, and its colours. Pixels at 96 dpi.
struct SkinDesign
{
    enum class Shape {
        Tabbed,    // a rounded body with a rounded tab on top
        Pill,      // a wide body with large round corners
        Chamfered, // an octagon: straight cut corners
        Eared,     // a rounded body with an oval bulge above it for the clock
    };

    QString folder;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Tabbed;
    QRect body;
    int radius = 0;
    QRect extra; // the tab or the ear
    QRect textArea;
    QRect clockPanel;
    QPoint clockLabel; // the 49 x 17 px clock label
    QRect dragArea;
    QPoint title; // top-left of the plum and the name
    QPoint buttonOrigin;
    QSize buttonSize;
    bool buttonsInRow = false;

    QColor light, dark, edge, rim, ink;
    QColor buttonTop, buttonBottom, hoverTop, hoverBottom, hoverBorder, pressedTop, pressedBottom;
    QColor panelTop, panelBottom, well, desk;
    // Left unset, the hover and pressed looks are derived from the ink and the edge.
    QColor hoverInk, pressedInk, pressedBorder;
    QColor deskLow; // the desk's lower colour in the preview; darker than `desk` when unset

    // The skin every program folder gets, and the others shipped beside it.
    static SkinDesign plum();
    static QList<SkinDesign> all();
};
