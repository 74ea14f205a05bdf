#pragma once

#include "text/TextPictures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSizeF>

// One {\pict ...} group as it is read: the kind of its data, its sizes and its bytes,
// given as hex digits or as \bin data. Only PNG and JPEG pictures are kept; the data of
// any other kind, and data beyond the bound, is passed over without being stored.
class RtfPicture
{
public:
    enum class Word { Png, Jpeg, OtherKind, PicW, PicH, GoalW, GoalH, ScaleX, ScaleY };

    explicit RtfPicture(qsizetype maxBytes = TextPictures::maxDataBytes) : m_maxBytes(maxBytes) {}

    void begin();
    void setWord(Word word, int param, bool hasParam);
    void addHex(QByteArrayView text);
    void addBinary(QByteArrayView bytes);

    // A PNG or JPEG picture whose data came whole.
    bool kept() const;
    const QByteArray &data() const { return m_data; }
    // The size to show it at, in twips: the goal size (or the picture's pixels at 96 DPI)
    // scaled by \picscalex and \picscaley; empty when the file says nothing usable.
    QSizeF shownTwips() const;

private:
    void store(char byte);

    qsizetype m_maxBytes;
    TextPictures::Kind m_kind = TextPictures::Kind::None;
    bool m_otherKind = false;
    bool m_overflow = false;
    QByteArray m_data;
    int m_pendingNibble = -1;
    int m_picW = 0, m_picH = 0, m_goalW = 0, m_goalH = 0;
    int m_scaleX = 100, m_scaleY = 100;
};
