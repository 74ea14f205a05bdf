#include "text/RtfTextCollector.h"

#include "text/RtfCodePage.h"

#include <cstring>

void RtfTextCollector::addBytes(QByteArrayView bytes, int codePage)
{
    if (bytes.isEmpty())
        return;
    dropLoneHalf();
    if (!m_bytes.isEmpty() && codePage != m_codePage)
        decodePending();
    m_codePage = codePage;
    const qsizetype size = m_bytes.size();
    m_bytes.resize(size + bytes.size());
    std::memcpy(m_bytes.data() + size, bytes.data(), size_t(bytes.size()));
    if (RtfCodePage::isDoubleByte(codePage)) {
        // The byte after a lead byte is its trail whatever its value: if 0x81 is a lead byte, 81
        // 81 41 ends with nothing pending. The flag carries over from one call to the next.
        for (const char b : bytes)
            m_leadPending = !m_leadPending && RtfCodePage::isLeadByte(codePage, uchar(b));
    }
}

void RtfTextCollector::addUnicode(int value)
{
    // -10179 becomes 55357, the high surrogate 0xD83D.
    if (value < 0)
        value += 65536;
    if (value <= 0 || value > 0x10ffff)
        return;
    if (value > 0xffff) {
        addChar(QChar::highSurrogate(char32_t(value)));
        addChar(QChar::lowSurrogate(char32_t(value)));
        return;
    }
    addChar(char16_t(value));
}

void RtfTextCollector::addChar(char16_t c)
{
    decodePending();
    if (m_highSurrogate && QChar::isLowSurrogate(c)) {
        put(m_highSurrogate);
        put(c);
        m_highSurrogate = 0;
        return;
    }
    dropLoneHalf();
    if (QChar::isHighSurrogate(c))
        m_highSurrogate = c;
    else if (QChar::isLowSurrogate(c))
        put(QChar::ReplacementCharacter);
    else if (c >= 0x20 || c == u'\t')
        put(c);
}

void RtfTextCollector::endRun()
{
    decodePending();
    dropLoneHalf();
}

const QString &RtfTextCollector::text()
{
    // A high surrogate still waiting is left out of the result, so its low half can join it after
    // this call.
    decodePending();
    flushChars();
    return m_text;
}

void RtfTextCollector::flushChars()
{
    if (m_charCount == 0)
        return;
    m_text.append(reinterpret_cast<const QChar *>(m_chars), m_charCount);
    m_charCount = 0;
}

void RtfTextCollector::decodePending()
{
    if (m_bytes.isEmpty())
        return;
    flushChars(); // the characters before the bytes stay before them
    RtfCodePage::forNumber(m_codePage).decode(m_bytes, m_text);
    m_bytes.resize(0); // keeps the buffer for the next run
    m_leadPending = false;
}
