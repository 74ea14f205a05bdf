#pragma once

#include <QByteArray>
#include <QString>

#include <iterator>

// Gathers the characters of a stretch of RTF text in their order: bytes in a code page,
// decoded together so that a double-byte character may span a \'hh and a plain byte, and
// characters from \u and escapes, whose surrogate halves are paired here.
class RtfTextCollector
{
public:
    void addBytes(QByteArrayView bytes, int codePage);
    // The bytes still to decode, for the caller to append bytes in codePage to; not for the
    // double-byte pages, whose lead bytes addBytes follows.
    QByteArray &singleByteBuffer(int codePage)
    {
        dropLoneHalf();
        if (!m_bytes.isEmpty() && codePage != m_codePage)
            decodePending();
        m_codePage = codePage;
        return m_bytes;
    }
    // Whether the bytes not yet decoded end in the lead byte of a two-byte character, whose
    // trail byte is still to come.
    bool endsInLeadByte() const { return m_leadPending; }
    // \uN: N is a signed 16-bit value, so characters above 32767 come negative; one outside
    // the basic plane comes as two \u with the halves of its surrogate pair.
    void addUnicode(int value);
    void addChar(char16_t c);
    // A high surrogate still waiting for its other half becomes the replacement character.
    void endRun();

    bool isEmpty() const { return m_bytes.isEmpty() && m_charCount == 0 && m_text.isEmpty(); }
    // Decodes what is pending and gives all text gathered so far; clear() empties it.
    const QString &text();
    void clear()
    {
        m_text.resize(0);
        m_charCount = 0;
        m_leadPending = false;
    }

private:
    void decodePending();
    void dropLoneHalf()
    {
        if (!m_highSurrogate)
            return;
        m_highSurrogate = 0;
        put(QChar::ReplacementCharacter);
    }
    // Characters come one by one, nearly one per \uN on an office suite's page; they are
    // gathered here and added to the text in batches.
    void put(char16_t c)
    {
        if (m_charCount == qsizetype(std::size(m_chars)))
            flushChars();
        m_chars[m_charCount++] = c;
    }
    void flushChars();

    QByteArray m_bytes; // not yet decoded
    int m_codePage = 0;
    bool m_leadPending = false;
    QString m_text;
    char16_t m_highSurrogate = 0;
    char16_t m_chars[256];
    qsizetype m_charCount = 0;
};
