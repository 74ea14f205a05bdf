#include "search/PageText.h"

#include "search/SearchFold.h"

#include <QList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr char16_t noCharacter = 0xffff;

// The character a folded byte stands for when it has only one: ASCII as it folds, and
// the small Cyrillic letters.
const std::array<char16_t, 256> &plainCharacters()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        // Byte 0xe5 gives 0x435, "е". Bytes 0x80 to 0xdf are shared by many characters and have no
        // single answer.
        for (int b = 0; b < 256; ++b)
            t[b] = b < 0x80 ? char16_t(b) : b >= 0xe0 ? char16_t(0x430 + b - 0xe0) : noCharacter;
        return t;
    }();
    return table;
}

qsizetype alignedUp(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

} // namespace

std::shared_ptr<const PageText> PageText::make(QStringView text)
{
    return makeAll({text}).value(0);
}

// Each text's folded bytes, then its places from the next multiple of 4, then their
// characters, one text after another.
QList<std::shared_ptr<const PageText>> PageText::makeAll(const QList<QStringView> &texts)
{
    const auto &plain = plainCharacters();
    struct Layout
    {
        qsizetype foldedAt, size, placesAt, count;
    };
    QList<Layout> layouts;
    layouts.reserve(texts.size());
    auto block = std::make_shared<QByteArray>();
    QList<qint32> places;
    for (const QStringView text : texts) {
        const qsizetype foldedAt = block->size();
        block->append(SearchFold::foldedBytes(text));
        const char *folded = block->constData() + foldedAt;
        places.clear();
        for (qsizetype i = 0; i < text.size(); ++i)
            if (plain[static_cast<unsigned char>(folded[i])] != text[i].unicode())
                places.append(qint32(i));
        block->append(alignedUp(block->size()) - block->size(), '\0');
        const qsizetype placesAt = block->size();
        block->append(reinterpret_cast<const char *>(places.constData()),
                      places.size() * qsizetype(sizeof(qint32)));
        for (const qint32 place : std::as_const(places)) {
            const char16_t c = text[place].unicode();
            block->append(reinterpret_cast<const char *>(&c), sizeof c);
        }
        layouts.append({foldedAt, text.size(), placesAt, places.size()});
    }
    block->squeeze();
    struct Kept
    {
        std::shared_ptr<QByteArray> block;
        std::vector<PageText> texts;
    };
    auto kept = std::make_shared<Kept>();
    kept->texts.resize(size_t(layouts.size()));
    QList<std::shared_ptr<const PageText>> made;
    made.reserve(texts.size());
    for (qsizetype i = 0; i < layouts.size(); ++i) {
        const Layout &l = layouts.at(i);
        PageText &text = kept->texts[size_t(i)];
        place(text, *block, l.foldedAt, l.size, l.placesAt, l.count);
        made.append(std::shared_ptr<const PageText>(kept, &text));
    }
    kept->block = std::move(block);
    return made;
}

bool PageText::place(PageText &text, QByteArrayView block, qsizetype foldedAt, qsizetype size,
                     qsizetype placesAt, qsizetype count)
{
    const qsizetype end = block.size();
    const qsizetype placeBytes = qsizetype(sizeof(qint32) + sizeof(char16_t));
    // A text never holds more than a page file may, nor more places than characters.
    constexpr qsizetype most = qsizetype(1) << 30;
    if (foldedAt < 0 || size < 0 || size > most || foldedAt > end - size || count < 0 ||
        count > size || placesAt < 0 || placesAt > end || count > (end - placesAt) / placeBytes ||
        quintptr(block.data() + placesAt) % alignof(qint32) != 0)
        return false;
    const char *base = block.data();
    const auto *places = reinterpret_cast<const qint32 *>(base + placesAt);
    // Places out of order or past the text would read beyond it.
    qint32 previous = -1;
    for (qsizetype k = 0; k < count; ++k) {
        if (places[k] <= previous || places[k] >= size)
            return false;
        previous = places[k];
    }
    text.m_folded = base + foldedAt;
    text.m_places = places;
    text.m_chars = reinterpret_cast<const char16_t *>(places + count);
    text.m_size = size;
    text.m_count = count;
    return true;
}

QChar PageText::at(qsizetype i) const
{
    const qint32 *end = m_places + m_count;
    const qint32 *it = std::lower_bound(m_places, end, qint32(i));
    if (it != end && *it == i)
        return QChar(m_chars[it - m_places]);
    return QChar(plainCharacters()[static_cast<unsigned char>(m_folded[i])]);
}

QString PageText::mid(qsizetype from, qsizetype length) const
{
    from = qBound<qsizetype>(0, from, size());
    length = qBound<qsizetype>(0, length, size() - from);
    QString out(length, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const auto &plain = plainCharacters();
    const char *folded = m_folded + from;
    for (qsizetype i = 0; i < length; ++i)
        o[i] = plain[static_cast<unsigned char>(folded[i])];
    const qint32 *end = m_places + m_count;
    for (const qint32 *it = std::lower_bound(m_places, end, qint32(from));
         it != end && *it < from + length; ++it)
        o[*it - from] = m_chars[it - m_places];
    return out;
}
