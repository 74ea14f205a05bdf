/*
 * Gathers one picture from the control words and data of its group, then answers whether it can be
 * used and how large to show it. A kind word has to arrive before the data, since bytes met while
 * the kind is still None are dropped. Once the bound is passed, the overflow flag stays set until
 * begin().
 */
#include "text/RtfPicture.h"

// Keeps the byte bound alone; a half-read hex digit, an overflow or sizes from the last picture
// can't leak into the next.
void RtfPicture::begin()
{
    *this = RtfPicture(m_maxBytes);
}

void RtfPicture::setWord(Word word, int param, bool hasParam)
{
    // A word without a number counts as 0, which the two scale words turn into 100 percent.
    const int value = hasParam ? param : 0;
    switch (word) {
    case Word::Png:
        m_kind = TextPictures::Kind::Png;
        break;
    case Word::Jpeg:
        m_kind = TextPictures::Kind::Jpeg;
        break;
    case Word::OtherKind:
        m_otherKind = true;
        break;
    case Word::PicW:
        m_picW = value;
        break;
    case Word::PicH:
        m_picH = value;
        break;
    case Word::GoalW:
        m_goalW = value;
        break;
    case Word::GoalH:
        m_goalH = value;
        break;
    case Word::ScaleX:
        m_scaleX = value > 0 ? value : 100;
        break;
    case Word::ScaleY:
        m_scaleY = value > 0 ? value : 100;
        break;
    }
}

void RtfPicture::addHex(QByteArrayView text)
{
    if (m_otherKind || m_overflow || m_kind == TextPictures::Kind::None)
        return;
    for (const char c : text) {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else
            continue; // line breaks and blanks between the digits
        // The first digit of a pair waits in the member, so a pair may be split between two calls:
        // "4" ending one and "A" starting the next give 0x4A.
        if (m_pendingNibble < 0) {
            m_pendingNibble = nibble;
        } else {
            store(char((m_pendingNibble << 4) | nibble));
            m_pendingNibble = -1;
            if (m_overflow)
                return;
        }
    }
}

void RtfPicture::addBinary(QByteArrayView bytes)
{
    if (m_otherKind || m_overflow || m_kind == TextPictures::Kind::None)
        return;
    // Data that exactly fills the bound is still accepted; one byte more discards everything
    // gathered.
    if (m_data.size() + bytes.size() > m_maxBytes) {
        m_overflow = true;
        m_data = QByteArray();
        return;
    }
    m_data.append(bytes);
}

void RtfPicture::store(char byte)
{
    if (m_data.size() >= m_maxBytes) {
        m_overflow = true;
        m_data = QByteArray();
        return;
    }
    m_data.append(byte);
}

bool RtfPicture::kept() const
{
    return !m_otherKind && !m_overflow && m_kind != TextPictures::Kind::None &&
           TextPictures::kindOf(m_data) == m_kind;
}

QSizeF RtfPicture::shownTwips() const
{
    // Bitmaps give \picw and \pich in pixels.
    const double w = m_goalW > 0 ? m_goalW : m_picW > 0 ? m_picW * 15.0 : 0;
    // Without a goal size, 200 pixels give 3000 twips, and a scale of 50 then makes that 1500.
    const double h = m_goalH > 0 ? m_goalH : m_picH > 0 ? m_picH * 15.0 : 0;
    if (w <= 0 || h <= 0)
        return {};
    return {w * m_scaleX / 100.0, h * m_scaleY / 100.0};
}
