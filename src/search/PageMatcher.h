#pragma once

#include "search/PageText.h"

#include <QList>
#include <QString>

// The words of a query, found in a page's text without regard to letter case, "ё" as "е".
class PageMatcher
{
public:
    // Words are separated by white space; a word given twice counts once.
    explicit PageMatcher(const QString &query);

    bool isEmpty() const { return m_words.isEmpty(); }
    int wordCount() const { return int(m_words.size()); }
    qsizetype wordLength(int w) const { return m_words.at(w).folded.size(); }

    // The first occurrence of word `w` at or after `from`, or -1.
    qsizetype find(const PageText &page, int w, qsizetype from = 0) const;
    bool holds(const PageText &page, int w) const { return find(page, w) >= 0; }
    // Whether word `w` stands in the page at `at`.
    bool matchesAt(const PageText &page, int w, qsizetype at) const;

private:
    struct Word
    {
        QString folded;       // the characters compared
        QByteArray bytes;     // their folded bytes
        bool exact = true;    // equal bytes mean equal characters
        qsizetype anchor = 0; // the byte looked for first: the rarest in prose
    };

    QList<Word> m_words;
};
