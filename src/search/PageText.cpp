#include "search/PageText.h"

#include "search/SearchFold.h"

#include <QDataStream>

#include <algorithm>
#include <array>

namespace {

constexpr char16_t noCharacter = 0xffff;

// The character a folded byte stands for when it has only one: ASCII as it folds, and
// the small Cyrillic letters.
const std::array<char16_t, 256> &plainCharacters()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = b < 0x80 ? char16_t(b) : b >= 0xe0 ? char16_t(0x430 + b - 0xe0) : noCharacter;
        return t;
    }();
    return table;
}

} // namespace

std::shared_ptr<const PageText> PageText::make(QStringView text)
{
    auto page = std::make_shared<PageText>();
    page->m_folded = SearchFold::foldedBytes(text);
    const auto &plain = plainCharacters();
    const char *folded = page->m_folded.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (plain[static_cast<unsigned char>(folded[i])] != c) {
            page->m_places.append(qint32(i));
            page->m_chars.append(c);
        }
    }
    page->m_places.squeeze();
    page->m_chars.squeeze();
    return page;
}

QChar PageText::at(qsizetype i) const
{
    const auto it = std::lower_bound(m_places.cbegin(), m_places.cend(), qint32(i));
    if (it != m_places.cend() && *it == i)
        return QChar(m_chars.at(it - m_places.cbegin()));
    return QChar(plainCharacters()[static_cast<unsigned char>(m_folded.at(i))]);
}

QString PageText::mid(qsizetype from, qsizetype length) const
{
    from = qBound<qsizetype>(0, from, size());
    length = qBound<qsizetype>(0, length, size() - from);
    QString out(length, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const auto &plain = plainCharacters();
    const char *folded = m_folded.constData() + from;
    for (qsizetype i = 0; i < length; ++i)
        o[i] = plain[static_cast<unsigned char>(folded[i])];
    for (auto it = std::lower_bound(m_places.cbegin(), m_places.cend(), qint32(from));
         it != m_places.cend() && *it < from + length; ++it)
        o[*it - from] = m_chars.at(it - m_places.cbegin());
    return out;
}

// Raw bytes in this machine's order: the store is a cache of this machine's.
void PageText::writeTo(QDataStream &out) const
{
    out << qint64(m_folded.size()) << qint64(m_places.size());
    out.writeRawData(m_folded.constData(), int(m_folded.size()));
    out.writeRawData(reinterpret_cast<const char *>(m_places.constData()),
                     int(m_places.size() * qsizetype(sizeof(qint32))));
    out.writeRawData(reinterpret_cast<const char *>(m_chars.constData()),
                     int(m_chars.size() * qsizetype(sizeof(char16_t))));
}

std::shared_ptr<const PageText> PageText::readFrom(QDataStream &in)
{
    qint64 size = -1;
    qint64 count = -1;
    in >> size >> count;
    // A text is never larger than a page file may be; anything else is a damaged store.
    constexpr qint64 most = qint64(1) << 30;
    if (in.status() != QDataStream::Ok || size < 0 || count < 0 || count > size || size > most)
        return {};
    auto page = std::make_shared<PageText>();
    page->m_folded.resize(size);
    page->m_places.resize(count);
    page->m_chars.resize(count);
    const auto read = [&](void *to, qint64 bytes) {
        return in.readRawData(static_cast<char *>(to), int(bytes)) == bytes;
    };
    if (!read(page->m_folded.data(), size) ||
        !read(page->m_places.data(), count * qint64(sizeof(qint32))) ||
        !read(page->m_chars.data(), count * qint64(sizeof(char16_t))))
        return {};
    // Places out of order or past the text would read beyond it.
    qint32 previous = -1;
    for (const qint32 place : std::as_const(page->m_places)) {
        if (place <= previous || place >= size)
            return {};
        previous = place;
    }
    return page;
}
