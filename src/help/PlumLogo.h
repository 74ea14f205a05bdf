#pragma once

#include <QImage>
#include <QSize>

// The picture of the About box: a plum with its leaf and the program's name on a pale
// band, drawn in code at any size, so no picture file is shipped for it.
namespace PlumLogo {

QImage paint(QSize pixels);

} // namespace PlumLogo
