#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

// A page's plain text as the search keeps it: its folded bytes (SearchFold), searched
// instead of the text, and what it takes to give the text back: every character that is
// not the plain small letter its byte stands for (capitals, "ё", most punctuation beyond
// ASCII, other scripts) is kept beside them with its place. Offsets are those of the
// text the editor shows, so an offset is a position in the page's document. A page of
// ordinary prose takes little more than a byte a character.
// The three parts lie in one block of memory: the text's own (or its and other small
// texts'), or a slice of a store file mapped into memory (PageTextStore), which tens of
// thousands of pages then share.
class PageText
{
public:
    static std::shared_ptr<const PageText> make(QStringView text);
    // The texts sharing one block: for many small ones, such as the pages' names.
    static QList<std::shared_ptr<const PageText>> makeAll(const QList<QStringView> &texts);
    // Sets `text` to the parts lying in `block` at the given offsets, whoever keeps the
    // block (many texts in one array); false when they do not fit in it, are misaligned
    // or the places are out of order.
    static bool place(PageText &text, QByteArrayView block, qsizetype foldedAt, qsizetype size,
                      qsizetype placesAt, qsizetype count);

    qsizetype size() const { return m_size; }
    QChar at(qsizetype i) const;
    QString mid(qsizetype from, qsizetype length) const;
    QString toString() const { return mid(0, size()); }
    QByteArrayView folded() const { return {m_folded, m_size}; }
    // The places and characters kept beside the folded bytes.
    qsizetype placeCount() const { return m_count; }
    QByteArrayView placesData() const
    {
        return {reinterpret_cast<const char *>(m_places), m_count * qsizetype(sizeof(qint32))};
    }
    QByteArrayView charsData() const
    {
        return {reinterpret_cast<const char *>(m_chars), m_count * qsizetype(sizeof(char16_t))};
    }
    // The memory the text takes here.
    qsizetype bytes() const
    {
        return m_size + m_count * qsizetype(sizeof(qint32) + sizeof(char16_t));
    }

private:
    const char *m_folded = nullptr;
    const qint32 *m_places = nullptr; // ascending
    const char16_t *m_chars = nullptr;
    qsizetype m_size = 0;
    qsizetype m_count = 0;
};

using PageTextPtr = std::shared_ptr<const PageText>;
