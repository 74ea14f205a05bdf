#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QDataStream;

// A page's plain text as the search keeps it: its folded bytes (SearchFold), searched
// instead of the text, and what it takes to give the text back: every character that is
// not the plain small letter its byte stands for (capitals, "ё", most punctuation beyond
// ASCII, other scripts) is kept beside them with its place. Offsets are those of the
// text the editor shows, so an offset is a position in the page's document. A page of
// ordinary prose takes little more than a byte a character.
class PageText
{
public:
    static std::shared_ptr<const PageText> make(QStringView text);

    qsizetype size() const { return m_folded.size(); }
    QChar at(qsizetype i) const;
    QString mid(qsizetype from, qsizetype length) const;
    QString toString() const { return mid(0, size()); }
    const QByteArray &folded() const { return m_folded; }
    // The memory the text takes here.
    qsizetype bytes() const
    {
        return m_folded.size() + m_places.size() * qsizetype(sizeof(qint32)) +
               m_chars.size() * qsizetype(sizeof(char16_t));
    }

    // As kept between runs (PageTextStore); null when the stream holds no sound text.
    void writeTo(QDataStream &out) const;
    static std::shared_ptr<const PageText> readFrom(QDataStream &in);

private:
    QByteArray m_folded;
    QList<qint32> m_places; // ascending
    QList<char16_t> m_chars;
};

using PageTextPtr = std::shared_ptr<const PageText>;
