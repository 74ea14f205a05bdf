/*
 * Builds the icon looks pixel by pixel: the picture is masked to the face colour first, and
 * whatever still differs from that colour is copied onto the hover and pressed images.
 */
#include "controls/ButtonIcons.h"

#include <QPainter>

ButtonIcons::ButtonIcons()
    : m_hover(raisedCell, raisedCell, QImage::Format_RGB32),
      m_pressed(raisedCell, raisedCell, QImage::Format_RGB32)
{
    m_hover.fill(hoverFace);
    m_pressed.fill(pressedFace);
    // A null picture leaves the cell all mask colour, so the masked icon becomes plain face and
    // the other two keep just their fill.
    assign(QImage(), QColor(0xC0, 0xC0, 0xC0));
}

void ButtonIcons::assign(const QImage &picture, const QColor &mask)
{
    m_assigned = picture;
    // Starting from the mask colour makes the uncovered part of a smaller picture see-through too.
    QImage masked(cell, cell, QImage::Format_RGB32);
    masked.fill(mask);
    if (!picture.isNull()) {
        QPainter p(&masked);
        p.drawImage(0, 0, picture);
    }
    const QRgb maskRgb = mask.rgb();
    const QRgb back = face.rgb();
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (masked.pixel(x, y) == maskRgb)
                masked.setPixel(x, y, back);
    // The whole shadow goes down first so that the icon itself covers it.
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
            if (masked.pixel(x, y) != back)
                m_hover.setPixel(x + 2, y + 2, shadow.rgb());
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const QRgb pixel = masked.pixel(x, y);
            if (pixel != back) {
                m_hover.setPixel(x, y, pixel);
                m_pressed.setPixel(x, y, pixel);
            }
        }
    m_masked = masked;
}
