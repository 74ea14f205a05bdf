#pragma once

#include "settings/FormatOperation.h"

#include <QImage>
#include <QSize>

// The pictures of the formatting commands, drawn in the default skin's colours: a plum
// tile with a light pictogram, as the skin's own buttons look.
namespace FormattingPictures {

inline constexpr int iconSize = 16;

QImage icon(FormatOperation operation);
// The formatting panel in small, for the picture that shows it: its plum caption bar
// above the toolbar with the eight commands.
QImage panel(QSize size);

} // namespace FormattingPictures
