#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

// Where the main picture does not reach, the picture surface shows this light grey. It is
// not white, so that part belongs to the window.
inline constexpr QRgb surfaceBackground = 0xFFD4D0C8;

// The picture surface's size in pixels: 8775 x 7740 twips, each quotient taken to the
// nearest integer with halves to the even neighbour.
QSize surfacePixels(double twipsPerPixelX, double twipsPerPixelY);

// The outline of the skin window: every pixel of the picture surface (main picture at its
// own size from the top-left corner, surfaceBackground beyond it) whose colour is not
// `key` exactly. Alpha is ignored.
QRegion BuildShapeRegion(const QImage &mainPicture, double twipsPerPixelX, double twipsPerPixelY,
                         QRgb key = 0xFFFFFFFF);
