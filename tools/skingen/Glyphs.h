#pragma once

#include "skin/SkinLayout.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The pictogram of each skin button, drawn in one colour into a square box.
void drawGlyph(QPainter &painter, SkinButtonId id, const QRectF &box, const QColor &colour);
