#pragma once

#include <QColor>
#include <QImage>

// The three looks of a push button's icon, built once per picture: the masked icon at
// rest, the hover icon raised over a grey shadow, and the pressed icon. Only the
// picture's top-left 17 x 17 pixels are used.
class ButtonIcons
{
public:
    static inline const QColor face{0xE0, 0xE0, 0xE0};
    static inline const QColor hoverFace{0xB6, 0xBD, 0xD2};
    static inline const QColor pressedFace{0xC0, 0xC0, 0xFF};
    static inline const QColor shadow{0x80, 0x80, 0x80};
    static constexpr int cell = 17;
    static constexpr int raisedCell = 19;

    ButtonIcons();

    // Pixels of the mask colour (and of the face colour) become see-through, that is
    // face-coloured. The hover and pressed icons are drawn over what they held before,
    // so a second picture lands on top of the first.
    void assign(const QImage &picture, const QColor &mask);

    const QImage &masked() const { return m_masked; }
    const QImage &hover() const { return m_hover; }
    const QImage &pressed() const { return m_pressed; }
    // The picture as it was given, unmasked; null when there is none.
    const QImage &assigned() const { return m_assigned; }

private:
    QImage m_assigned;
    QImage m_masked;
    QImage m_hover;
    QImage m_pressed;
};
