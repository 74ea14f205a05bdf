#pragma once

#include <QByteArray>
#include <QByteArrayView>

// One lexical unit of an RTF stream.
struct RtfToken
{
    enum Type { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary };

    Type type = End;
    QByteArrayView word;  // ControlWord: its letters; empty for an over-long word
    bool hasParam = false;
    int param = 0;        // ControlWord: the parameter, held at the ends of the int range
    char symbol = 0;      // ControlSymbol: the character after the backslash
    uchar byte = 0;       // HexByte
    QByteArrayView data;  // Text: a run of bytes without CR, LF and NUL; Binary: the data
};

// Splits RTF bytes into tokens. Every call consumes input, nothing is copied, and no
// number or length taken from the data can reach past its end.
class RtfTokenizer
{
public:
    // The format limits a control word to this many letters.
    static constexpr int maxWordLength = 32;

    explicit RtfTokenizer(QByteArrayView data) : m_data(data) {}
    RtfToken next();
    // Passes over a \'hh at the current place, if that is what comes next: the fallback
    // byte after each \uN, read without making a token of it.
    bool skipHexByte();
    // Takes the plain bytes and the \'hh that come next into `out`, the bytes they stand
    // for in their order, up to the first word, symbol or brace; CR, LF and NUL among them
    // are passed over. Most of a page in a single-byte code page is read here.
    void takeTextBytes(QByteArray &out);
    // Takes a \uN that comes next, with its delimiting space; N as a control word's
    // parameter, 0 when it has none. False, taking nothing, when something else comes.
    bool takeUnicode(int *value);
    // Takes the next byte as text when it is `\\`, `{` or `}`: after the lead byte of a
    // double-byte character it is the character's trail byte, not RTF syntax.
    bool takeSyntaxByte(char *byte);
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_data.size(); }

private:
    RtfToken readControl();
    RtfToken readWord();
    int readParameter(bool *hasParam);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};
