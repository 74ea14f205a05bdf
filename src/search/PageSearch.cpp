#include "search/PageSearch.h"

#include "search/InParts.h"

#include <algorithm>
#include <vector>

namespace {

// Pages matched per helper thread at least, and the most helpers.
constexpr qsizetype pagesPerThread = 4000;
constexpr qsizetype maxThreads = 8;

bool holdsAll(const PageMatcher &matcher, const PageText *text)
{
    if (!text)
        return false;
    for (int w = 0; w < matcher.wordCount(); ++w)
        if (!matcher.holds(*text, w))
            return false;
    return true;
}

// The words may be split between the two: with "work" in the name and "plan" in the text, the page
// matches.
bool holdsEach(const PageMatcher &matcher, const SearchPage &page)
{
    for (int w = 0; w < matcher.wordCount(); ++w) {
        const bool inName = page.nameText && matcher.holds(*page.nameText, w);
        if (!inName && !(page.text && matcher.holds(*page.text, w)))
            return false;
    }
    return true;
}

// The first `limit` places of the text where any of the words stands, by position.
QList<SearchHit> textHits(const PageMatcher &matcher, const PageText &text, int page, int limit)
{
    QList<SearchHit> hits;
    for (int w = 0; w < matcher.wordCount(); ++w) {
        int found = 0;
        // The next search starts behind the hit, so hits of one word don't overlap: "aa" in "aaaa"
        // is found at 0 and 2. Each word may fill the limit alone, because all of the first hits
        // by position could be its own.
        for (qsizetype at = matcher.find(text, w); at >= 0 && found < limit;
             at = matcher.find(text, w, at + matcher.wordLength(w)), ++found)
            hits.append({page, w, false, at, matcher.wordLength(w)});
    }
    // Stable, so words found at the same position stay in query order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit &a, const SearchHit &b) { return a.start < b.start; });
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

SearchHit nameHit(const PageMatcher &matcher, const PageText &name, int page)
{
    for (int w = 0; w < matcher.wordCount(); ++w)
        if (const qsizetype at = matcher.find(name, w); at >= 0)
            return {page, w, true, at, matcher.wordLength(w)};
    return {};
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1;
}

} // namespace

SearchResult PageSearch::run(const PageMatcher &matcher, const QList<SearchPage> &pages,
                             int maxHits, int maxHitsPerPage)
{
    SearchResult result;
    if (matcher.isEmpty())
        return result;
    // Which pages match is worked out on a few threads for a large folder; the order
    // comes from the pages' own.
    enum : char { none, inName, inText };
    std::vector<char> found(size_t(pages.size()), none);
    inParts(pages.size(), pagesPerThread, maxThreads, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            const SearchPage &page = pages.at(i);
            if (holdsAll(matcher, page.nameText.get()))
                found[size_t(i)] = inName;
            else if (holdsEach(matcher, page))
                found[size_t(i)] = inText;
        }
    });
    QList<int> byName;
    QList<int> byText;
    for (int i = 0; i < pages.size(); ++i) {
        if (found[size_t(i)] == inName)
            byName.append(i);
        else if (found[size_t(i)] == inText)
            byText.append(i);
    }
    // Among the names, the page named so comes first, then those whose name starts so.
    auto rank = [&](int i) {
        const PageText &name = *pages.at(i).nameText;
        if (!matcher.matchesAt(name, 0, 0))
            return 2;
        return matcher.wordCount() == 1 && name.size() == matcher.wordLength(0) ? 0 : 1;
    };
    // Each rank worked out once: with every page's name matching, a comparison each would
    // cost tens of milliseconds.
    std::vector<std::pair<int, int>> ranked; // rank, page
    ranked.reserve(size_t(byName.size()));
    for (const int i : std::as_const(byName))
        ranked.emplace_back(rank(i), i);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype k = 0; k < byName.size(); ++k)
        byName[k] = ranked[size_t(k)].second;
    result.pagesMatched = int(byName.size() + byText.size());
    auto add = [&](const SearchHit &hit) {
        if (result.hits.size() >= maxHits) {
            result.truncated = true;
            return false;
        }
        result.hits.append(hit);
        return true;
    };
    for (const QList<int> &group : {byName, byText}) {
        for (const int i : group) {
            const SearchPage &page = pages.at(i);
            if (page.nameText) {
                const SearchHit hit = nameHit(matcher, *page.nameText, i);
                if (hit.page >= 0 && !add(hit))
                    return result;
            }
            if (!page.text)
                continue;
            const QList<SearchHit> hits = textHits(matcher, *page.text, i, maxHitsPerPage);
            for (const SearchHit &hit : hits)
                if (!add(hit))
                    return result;
        }
    }
    return result;
}

HitLine PageSearch::lineAround(const PageText &text, qsizetype start, qsizetype length, int width)
{
    // Start is clamped first, since the room left for the length depends on it.
    start = qBound<qsizetype>(0, start, text.size());
    length = qBound<qsizetype>(0, length, text.size() - start);
    qsizetype from = start;
    while (from > 0 && !isLineEnd(text.at(from - 1)))
        --from;
    qsizetype to = start + length;
    while (to < text.size() && !isLineEnd(text.at(to)))
        ++to;
    // A long line is shown around the hit, a third of the width before it.
    const qsizetype before = qMax<qsizetype>(width / 3, (width - length) / 3);
    bool cutFront = false;
    bool cutBack = false;
    // With width 90, a hit of 5 at column 200 of a 400 character line keeps 30 characters before
    // it: the piece runs from 170 to 260, and the mark starts at 30, or 31 after the ellipsis.
    if (start - from > before) {
        from = start - before;
        cutFront = true;
    }
    // The limit grows with the hit, so one longer than the width is still shown to its end.
    if (to - from > qMax<qsizetype>(width, start - from + length)) {
        to = qMax<qsizetype>(from + width, start + length);
        cutBack = true;
    }
    HitLine line;
    line.text = text.mid(from, to - from);
    // Replaced one for one, which keeps the mark's offsets valid.
    for (QChar &c : line.text)
        if (c == u'\t' || c.unicode() == 0xfffc || c.unicode() < 0x20)
            c = u' ';
    line.markStart = start - from;
    line.markLength = length;
    if (cutFront) {
        line.text.prepend(QChar(0x2026));
        ++line.markStart;
    }
    if (cutBack)
        line.text.append(QChar(0x2026));
    return line;
}
