/*
 * Finds the window's outline by scanning the picture surface row by row for runs of pixels that
 * differ from the key colour, and joins equal neighbouring rows into taller rectangles.
 * surfacePixels() fixes the area scanned, so a larger picture is cut off at the surface's edge and
 * a smaller one is continued with the background colour.
 */
#include "skin/ShapeRegion.h"

#include "skin/SkinLayout.h"

#include <QList>
#include <QRect>

#include <cmath>

QSize surfacePixels(double twipsPerPixelX, double twipsPerPixelY)
{
    // rint rounds halves to even under the default rounding mode.
    const auto count = [](double twips, double perPixel) {
        // A scale of zero or less gives a size of 0, and so an empty region. At 15 twips per pixel
        // the surface is 8775 / 15 = 585 by 7740 / 15 = 516.
        return perPixel > 0 ? static_cast<int>(std::rint(twips / perPixel)) : 0;
    };
    return {count(SkinLayout::surfaceWidthTwips, twipsPerPixelX),
            count(SkinLayout::surfaceHeightTwips, twipsPerPixelY)};
}

QRegion BuildShapeRegion(const QImage &mainPicture, double twipsPerPixelX, double twipsPerPixelY,
                         QRgb key)
{
    const QSize surface = surfacePixels(twipsPerPixelX, twipsPerPixelY);
    const int width = surface.width();
    const int height = surface.height();
    // This format has four bytes per pixel, which lets the scan lines be read as QRgb below.
    const QImage picture = mainPicture.convertToFormat(QImage::Format_RGB32);
    const QRgb keyRgb = key & 0xFFFFFF;
    const QRgb backgroundRgb = surfaceBackground & 0xFFFFFF;

    // One-pixel rows; a row whose runs equal those of the row above extends that band
    // instead, which keeps the list short and still in the order QRegion expects.
    QList<QRect> rects;
    QList<QRect> row;
    // The rectangles from bandStart to the end of the list form the latest band, one for each run,
    // from left to right.
    qsizetype bandStart = 0;
    for (int y = 0; y < height; ++y) {
        row.clear();
        const QRgb *line = y < picture.height()
                               ? reinterpret_cast<const QRgb *>(picture.constScanLine(y))
                               : nullptr;
        // Stays 0 for rows below the picture, so isKey never touches the null line pointer.
        const int inPicture = line ? qMin(width, picture.width()) : 0;
        auto isKey = [&](int x) {
            const QRgb rgb = x < inPicture ? (line[x] & 0xFFFFFF) : backgroundRgb;
            return rgb == keyRgb;
        };
        int x = 0;
        while (x < width) {
            while (x < width && isKey(x))
                ++x;
            if (x >= width)
                break;
            const int start = x;
            while (x < width && !isKey(x))
                ++x;
            row << QRect(start, y, x - start, 1);
        }
        const qsizetype bandSize = rects.size() - bandStart;
        // The bottom test stops a band from growing across an empty row: if a band ends at row 4
        // and row 5 is all key colour, row 6 starts a new band even when its runs are the same.
        bool same = bandSize == row.size() && bandSize > 0 && rects.at(bandStart).bottom() == y - 1;
        for (qsizetype i = 0; same && i < row.size(); ++i) {
            const QRect &above = rects.at(bandStart + i);
            same = above.left() == row.at(i).left() && above.right() == row.at(i).right();
        }
        if (same) {
            for (qsizetype i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else if (!row.isEmpty()) {
            bandStart = rects.size();
            rects << row;
        }
    }
    QRegion region;
    // setRects takes the list as it is, so the top-to-bottom, left-to-right order and the equal
    // heights within a band must hold.
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}
