#pragma once

#include "SkinDesign.h"
#include "skin/SkinLayout.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>

// A painted skin: a frame in the design's outline and colours, a clock window in the
// header and the buttons in a column or a row beside the text area (the default skin: a
// plum-coloured frame with a tab on top and the buttons on the right). Drawn in pixels at
// 96 dpi (15 twips each).
class SkinArt
{
public:
    enum class Look { Normal, Hover, Pressed };

    explicit SkinArt(const SkinDesign &design = SkinDesign::plum());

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
    QRect buttonsBounds() const;
    QPainterPath outline() const;
    QImage paintBackground() const;
    void paintButton(QPainter &painter, const QRect &rect, SkinButtonId id, Look look) const;
    void keyOutsideAndText(QImage &image) const;

    SkinDesign m_d;
    QImage m_background;
};
