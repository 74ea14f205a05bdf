#include "search/PageText.h"

#include "search/SearchFold.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Windows-1251 both ways: the character of each byte, and the byte of each character
// (valid where the byte's character is that character again).
struct CodePage
{
    std::array<char16_t, 256> toChar{};
    std::array<unsigned char, 0x10000> toByte{};

    CodePage()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder("windows-1251");
        const QString chars = decoder(all);
        for (int b = 255; b >= 0; --b) {
            toChar[b] = b < chars.size() ? chars.at(b).unicode() : char16_t(b);
            toByte[toChar[b]] = static_cast<unsigned char>(b);
        }
    }
    bool has(QChar c) const { return toChar[toByte[c.unicode()]] == c.unicode(); }
};

const CodePage &codePage()
{
    static const CodePage table;
    return table;
}

} // namespace

std::shared_ptr<const PageText> PageText::make(const QString &text)
{
    auto page = std::make_shared<PageText>();
    page->m_folded = SearchFold::foldedBytes(text);
    const CodePage &cp = codePage();
    const bool narrow = std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return cp.has(c); });
    if (narrow) {
        page->m_narrow.resize(text.size());
        char *out = page->m_narrow.data();
        for (const QChar c : text)
            *out++ = static_cast<char>(cp.toByte[c.unicode()]);
    } else {
        page->m_wide = text;
        page->m_wide.squeeze();
    }
    return page;
}

QChar PageText::at(qsizetype i) const
{
    if (!m_wide.isEmpty() || m_narrow.isEmpty())
        return m_wide.at(i);
    return QChar(codePage().toChar[static_cast<unsigned char>(m_narrow.at(i))]);
}

QString PageText::mid(qsizetype from, qsizetype length) const
{
    from = qBound<qsizetype>(0, from, size());
    length = qBound<qsizetype>(0, length, size() - from);
    if (!m_wide.isEmpty())
        return m_wide.mid(from, length);
    QString out(length, Qt::Uninitialized);
    const auto &toChar = codePage().toChar;
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(toChar[static_cast<unsigned char>(m_narrow.at(from + i))]);
    return out;
}
