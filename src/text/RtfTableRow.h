#pragma once

#include <QList>

// A table row's definition as the words after \trowd give it: the right edge of each cell
// (\cellxN, twips from the row's left), each cell's shading (\clcbpatN, a colour index) and
// whether its cells have borders.
struct RtfTableRow
{
    // More cells than any word processor allows in a row; a file asking for more is cut.
    static constexpr int maxCells = 63;

    QList<int> rights;
    QList<int> shading;
    bool borders = false;
    int nextShading = 0; // for the cell whose \cellx is still to come

    void clear() { *this = RtfTableRow(); }
    void addCell(int right)
    {
        if (rights.size() < maxCells) {
            rights.append(right);
            shading.append(nextShading);
        }
        nextShading = 0;
    }
};
