#pragma once

#include <QColor>

// Text drawn on a face of fixed colour stays readable whatever the desktop's palette:
// the wanted colour when it stands out enough from the face, else black or white,
// whichever stands out more. Contrast is the ratio of relative luminances (1 to 21).
namespace ReadableInk {

// The contrast asked of ordinary text.
constexpr double textContrast = 4.5;
// Dimmed (disabled) text need only be seen, not read at length.
constexpr double dimmedContrast = 3.0;

double contrast(const QColor &a, const QColor &b);
QColor on(const QColor &face, const QColor &wanted, double minimum = textContrast);
// Dimmed text on the face: the wanted colour when it is seen well enough, else a grey
// halfway between the face and the readable ink, so it still looks dimmed.
QColor dimmedOn(const QColor &face, const QColor &wanted);

} // namespace ReadableInk
