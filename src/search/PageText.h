#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A page's plain text as the search keeps it: the text the editor shows (an offset in it
// is a position in the page's document) and its folded bytes, searched instead of it.
// A text of Latin and Cyrillic letters, as nearly every page is, is kept one byte a
// character (in the Windows Cyrillic code page), so the pages take no more memory than
// their files.
class PageText
{
public:
    static std::shared_ptr<const PageText> make(const QString &text);

    qsizetype size() const { return m_folded.size(); }
    QChar at(qsizetype i) const;
    QString mid(qsizetype from, qsizetype length) const;
    QString toString() const { return mid(0, size()); }
    const QByteArray &folded() const { return m_folded; }
    // The memory the text takes here.
    qsizetype bytes() const
    {
        return m_narrow.size() + m_wide.size() * qsizetype(sizeof(QChar)) + m_folded.size();
    }

private:
    QByteArray m_narrow; // the text in the code page, when every character has a byte
    QString m_wide;      // else the text itself
    QByteArray m_folded;
};

using PageTextPtr = std::shared_ptr<const PageText>;
