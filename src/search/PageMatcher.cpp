#include "search/PageMatcher.h"

#include "search/SearchFold.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// How common a folded byte is in Russian and English prose, from 0 (rare) up: the letters
// by their usual frequency, and the space.
int commonness(char byte)
{
    static const QByteArray latin = QByteArrayLiteral("zqxjkvbpygfwmucldrhsnioate ");
    // о е а и н т с р в л к м д п у я ы ь г з б ч й х ж ш ю ц щ э ф ъ ё, reversed, as bytes
    static const QByteArray cyrillic =
        SearchFold::foldedBytes(QStringLiteral("ъфэщцюшжхйчбзгьыяупдмклвртснаиео"));
    const qsizetype l = latin.indexOf(byte);
    const qsizetype c = cyrillic.indexOf(byte);
    return int(qMax<qsizetype>(l, c) + 1);
}

} // namespace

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
        for (qsizetype i = 1; i < w.bytes.size(); ++i)
            if (commonness(w.bytes.at(i)) < commonness(w.bytes.at(w.anchor)))
                w.anchor = i;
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
    // The rarest byte of the word is looked for with memchr, which runs through a page
    // at memory speed; the rest of the word is compared where it stands.
    const Word &word = m_words.at(w);
    const qsizetype n = word.bytes.size();
    const char *base = page.folded().constData();
    const char *needle = word.bytes.constData();
    const qsizetype size = page.size();
    const char anchorByte = needle[word.anchor];
    while (from >= 0 && from + n <= size) {
        const qsizetype scan = from + word.anchor;
        const void *hit = memchr(base + scan, anchorByte, size_t(size - n - from + 1));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - base - word.anchor;
        if (memcmp(base + at, needle, size_t(n)) == 0 && (word.exact || matchesAt(page, w, at)))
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
