#pragma once

#include "search/PageMatcher.h"
#include "search/PageText.h"

#include <QList>
#include <QString>

// One page as a search sees it. `text` is null while the page is not read yet or when it
// cannot be read; its name is searched all the same.
struct SearchPage
{
    QString path; // the page's file
    QString name;
    PageTextPtr nameText;
    PageTextPtr text;
};

// A place a query's word was found: in the page's name or at an offset of its text.
struct SearchHit
{
    int page = -1; // index into the pages searched
    int word = 0;  // which word of the query
    bool inName = false;
    qsizetype start = 0;
    qsizetype length = 0;
};

struct SearchResult
{
    QList<SearchHit> hits;
    int pagesMatched = 0;
    bool truncated = false; // more hits than were kept
};

// The line of a page around a hit, cut to a readable width, and where the hit is in it.
struct HitLine
{
    QString text;
    qsizetype markStart = 0;
    qsizetype markLength = 0;
};

// Which pages hold every word of a query (each word in the name or in the text), in the
// order shown: pages whose name holds all words first (the query doubles as "go to
// page": the page named so, then names starting so, then the rest), then the others,
// each group in the order given; a page's hits by position, its name first.
class PageSearch
{
public:
    static SearchResult run(const PageMatcher &matcher, const QList<SearchPage> &pages, int maxHits,
                            int maxHitsPerPage);
    static HitLine lineAround(const PageText &text, qsizetype start, qsizetype length,
                              int width = 90);
};
