#pragma once

#include <QPointF>

// Pulls a window that comes within 200 twips of a screen edge onto that edge. All values
// in twips; `width` and `height` are what is measured against the right and bottom edges
// (for the skin window, its visible part).
QPointF SnapToEdges(double left, double top, double width, double height, double screenWidth,
                    double screenHeight);

// The window system's 0..255 alpha for an opacity in percent (100 opaque, 0 invisible).
int OpacityAlpha(double percent);
