#pragma once

#include "skin/SkinLayout.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>

// The default skin: a plum-coloured frame with a tab on top, a clock window in the header
// and a column of buttons beside the text area. Drawn in pixels at 96 dpi (15 twips each).
class SkinArt
{
public:
    enum class Look { Normal, Hover, Pressed };

    SkinArt();

    SkinLayout layout() const;
    // The frame with every button in its normal look; exact white outside the outline and
    // under the text area, nowhere else.
    QImage mainPicture() const;
    // A button's picture: the frame beneath it with the button drawn on top.
    QImage buttonPicture(SkinButtonId id, Look look) const;
    // The chooser's preview: the skin on a desk, with a page under the text area.
    QImage preview() const;

private:
    QRect buttonRect(SkinButtonId id) const;
    QPainterPath outline() const;
    QImage paintBackground() const;
    void paintButton(QPainter &painter, const QRect &rect, SkinButtonId id, Look look) const;
    void keyOutsideAndText(QImage &image) const;

    QImage m_background;
};
