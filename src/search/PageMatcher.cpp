#include "search/PageMatcher.h"

#include "search/SearchFold.h"

#include <QSet>

#include <algorithm>
#include <cstring>

PageMatcher::PageMatcher(const QString &query)
{
    QString current;
    QSet<QString> seen; // a pasted text may hold thousands of words
    auto addWord = [&](const QString &word) {
        if (word.isEmpty())
            return;
        Word w;
        w.folded.reserve(word.size());
        for (const QChar c : word)
            w.folded.append(SearchFold::foldedChar(c));
        w.bytes = SearchFold::foldedBytes(word);
        w.exact = std::all_of(w.bytes.cbegin(), w.bytes.cend(), SearchFold::isExact);
        if (seen.contains(w.folded))
            return;
        seen.insert(w.folded);
        m_words.append(w);
    };
    for (const QChar c : query) {
        if (c.isSpace()) {
            addWord(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    addWord(current);
}

qsizetype PageMatcher::find(const PageText &page, int w, qsizetype from) const
{
    const Word &word = m_words.at(w);
    const qsizetype n = word.bytes.size();
    const char *base = page.folded().constData();
    const qsizetype size = page.size();
    while (from >= 0 && from + n <= size) {
        const void *hit =
            memmem(base + from, size_t(size - from), word.bytes.constData(), size_t(n));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - base;
        if (word.exact || matchesAt(page, w, at))
            return at;
        from = at + 1;
    }
    return -1;
}

bool PageMatcher::matchesAt(const PageText &page, int w, qsizetype at) const
{
    const Word &word = m_words.at(w);
    if (at < 0 || at + word.folded.size() > page.size())
        return false;
    for (qsizetype i = 0; i < word.folded.size(); ++i)
        if (SearchFold::foldedChar(page.at(at + i)) != word.folded.at(i))
            return false;
    return true;
}
