#include "text/RtfTokenizer.h"

#include <QtGlobal>

#include <array>
#include <climits>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A table: a page in a single-byte code page is mostly \'hh, two hex digits a character.
constexpr std::array<signed char, 256> hexValues = [] {
    std::array<signed char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    return t;
}();

int hexValue(char c)
{
    return hexValues[uchar(c)];
}

// The bytes that end a run of text, as a table: text runs are most of a page's bytes.
constexpr std::array<bool, 256> textEnds = [] {
    std::array<bool, 256> t{};
    for (const char c : {'\\', '{', '}', '\r', '\n', '\0'})
        t[uchar(c)] = true;
    return t;
}();

bool endsText(char c)
{
    // Without the cast, bytes from 0x80 up would be negative indexes where char is signed.
    return textEnds[uchar(c)];
}

RtfToken token(RtfToken::Type type)
{
    RtfToken t;
    t.type = type;
    return t;
}

} // namespace

RtfToken RtfTokenizer::next()
{
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            return token(RtfToken::GroupStart);
        }
        if (c == '}') {
            ++m_pos;
            return token(RtfToken::GroupEnd);
        }
        if (c == '\\') {
            // \'hh whole, before anything else: most tokens of a Cyrillic page.
            if (size - m_pos >= 4 && m_data[m_pos + 1] == '\'') {
                const int high = hexValue(m_data[m_pos + 2]);
                const int low = hexValue(m_data[m_pos + 3]);
                if ((high | low) >= 0) {
                    m_pos += 4;
                    RtfToken t = token(RtfToken::HexByte);
                    t.byte = uchar(high * 16 + low);
                    return t;
                }
            }
            ++m_pos;
            RtfToken t = readControl();
            if (t.type != RtfToken::End || m_pos >= size)
                return t;
            continue; // a malformed escape was dropped
        }
        if (c == '\r' || c == '\n' || c == '\0') {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        const char *data = m_data.data();
        while (m_pos < size && !endsText(data[m_pos]))
            ++m_pos;
        RtfToken t = token(RtfToken::Text);
        t.data = m_data.sliced(start, m_pos - start);
        return t;
    }
    return RtfToken();
}

RtfToken RtfTokenizer::readControl()
{
    const qsizetype size = m_data.size();
    if (m_pos >= size)
        return RtfToken();
    const char c = m_data[m_pos];
    if (isLetter(c))
        return readWord();
    ++m_pos;
    if (c == '\'') {
        const int high = m_pos < size ? hexValue(m_data[m_pos]) : -1;
        // The byte that is no hex digit stays unread: in \'4z the escape and the 4 vanish and z
        // begins the next text, and a brace there still counts as syntax.
        if (high < 0)
            return RtfToken();
        ++m_pos;
        const int low = m_pos < size ? hexValue(m_data[m_pos]) : -1;
        if (low < 0)
            return RtfToken();
        ++m_pos;
        RtfToken t = token(RtfToken::HexByte);
        t.byte = uchar(high * 16 + low);
        return t;
    }
    RtfToken t = token(RtfToken::ControlSymbol);
    // A backslash before a line break gives the same symbol for CR and LF; of a CR LF pair, next()
    // then skips the LF.
    t.symbol = c == '\r' ? '\n' : c;
    return t;
}

bool RtfTokenizer::skipHexByte()
{
    // The position moves only when all four bytes match, so after a failed call next() reads the
    // same input.
    if (m_data.size() - m_pos < 4)
        return false;
    const char *p = m_data.data() + m_pos;
    if (p[0] != '\\' || p[1] != '\'' || hexValue(p[2]) < 0 || hexValue(p[3]) < 0)
        return false;
    m_pos += 4;
    return true;
}

void RtfTokenizer::takeTextBytes(QByteArray &out)
{
    const char *const data = m_data.data();
    const qsizetype size = m_data.size();
    qsizetype pos = m_pos;
    // The bytes of \'hh gather here and go out in batches, not one append each.
    char decoded[256];
    int count = 0;
    for (;;) {
        const qsizetype start = pos;
        while (pos < size && !endsText(data[pos]))
            ++pos;
        if (pos > start) {
            if (count > 0)
                out.append(decoded, count);
            count = 0;
            out.append(data + start, pos - start);
        }
        if (pos >= size)
            break;
        const char c = data[pos];
        if (c == '\r' || c == '\n' || c == '\0') {
            ++pos;
            continue;
        }
        if (c != '\\' || size - pos < 4 || data[pos + 1] != '\'')
            break;
        const int high = hexValue(data[pos + 2]);
        const int low = hexValue(data[pos + 3]);
        if ((high | low) < 0)
            break;
        if (count == int(sizeof decoded)) {
            out.append(decoded, count);
            count = 0;
        }
        decoded[count++] = char(high * 16 + low);
        pos += 4;
    }
    if (count > 0)
        out.append(decoded, count);
    m_pos = pos;
}

bool RtfTokenizer::takeUnicode(int *value)
{
    const qsizetype size = m_data.size();
    const char *const data = m_data.data();
    if (size - m_pos < 3 || data[m_pos] != '\\' || data[m_pos + 1] != 'u' ||
        isLetter(data[m_pos + 2]))
        return false;
    m_pos += 2;
    bool hasParam = false;
    *value = readParameter(&hasParam);
    if (m_pos < size && data[m_pos] == ' ')
        ++m_pos;
    return true;
}

bool RtfTokenizer::takeSyntaxByte(char *byte)
{
    if (m_pos >= m_data.size())
        return false;
    const char c = m_data[m_pos];
    if (c != '\\' && c != '{' && c != '}')
        return false;
    *byte = c;
    ++m_pos;
    return true;
}

RtfToken RtfTokenizer::readWord()
{
    const qsizetype size = m_data.size();
    const char *const data = m_data.data();
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(data[m_pos]))
        ++m_pos;
    RtfToken t = token(RtfToken::ControlWord);
    // An over-long word is still consumed together with its parameter, so its tail does not turn
    // up as text.
    if (m_pos - start <= maxWordLength)
        t.word = m_data.sliced(start, m_pos - start);
    t.param = readParameter(&t.hasParam);
    // One space belongs to the word as its delimiter, and a second one is text. It has to go
    // before the \bin data is cut, which starts right after it.
    if (m_pos < size && data[m_pos] == ' ')
        ++m_pos;
    if (t.word.size() == 3 && t.word == "bin") {
        // The data's length is bounded by what is left, so a huge or negative count
        // neither reads past the end nor stalls.
        const qsizetype length = qBound(qsizetype(0), qsizetype(t.hasParam ? t.param : 0), size - m_pos);
        RtfToken b = token(RtfToken::Binary);
        b.data = m_data.sliced(m_pos, length);
        m_pos += length;
        return b;
    }
    return t;
}

int RtfTokenizer::readParameter(bool *hasParam)
{
    const qsizetype size = m_data.size();
    const char *const data = m_data.data();
    bool negative = false;
    if (m_pos + 1 < size && data[m_pos] == '-' && isDigit(data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    *hasParam = m_pos < size && isDigit(data[m_pos]);
    long long value = 0;
    qsizetype pos = m_pos;
    for (; pos < size; ++pos) {
        const unsigned digit = unsigned(uchar(data[pos])) - '0';
        if (digit > 9)
            break;
        if (value <= INT_MAX)
            value = value * 10 + digit;
    }
    m_pos = pos;
    if (negative)
        value = -value;
    return int(qBound((long long)INT_MIN, value, (long long)INT_MAX));
}
