#include "history/ParagraphMerge.h"

#include <algorithm>
#include <vector>

namespace ParagraphMerge {

namespace {

// A change of one side in base terms: base paragraphs [from, to) become the side's
// paragraphs [sideFrom, sideTo).
struct Hunk
{
    int from, to;
    int sideFrom, sideTo;
    Side side;
};

// The base paragraphs that stay on the side, as pairs (base index, side index), found as
// the longest common subsequence of the part between the common head and tail.
std::optional<std::vector<std::pair<int, int>>> matches(const QStringList &a, const QStringList &b)
{
    const int n = int(a.size()), m = int(b.size());
    int head = 0;
    while (head < n && head < m && a[head] == b[head])
        ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail])
        ++tail;
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < head; ++i)
        out.emplace_back(i, i);
    const int rn = n - head - tail, rm = m - head - tail;
    if (qint64(rn) * rm > maxCells)
        return std::nullopt;
    if (rn > 0 && rm > 0) {
        std::vector<int> len(size_t(rn + 1) * (rm + 1), 0);
        auto at = [&](int i, int j) -> int & { return len[size_t(i) * (rm + 1) + j]; };
        for (int i = rn - 1; i >= 0; --i)
            for (int j = rm - 1; j >= 0; --j)
                at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1
                                                      : std::max(at(i + 1, j), at(i, j + 1));
        for (int i = 0, j = 0; i < rn && j < rm;) {
            if (a[head + i] == b[head + j]) {
                out.emplace_back(head + i, head + j);
                ++i, ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (int k = tail; k > 0; --k)
        out.emplace_back(n - k, m - k);
    return out;
}

std::optional<QList<Hunk>> hunks(const QStringList &base, const QStringList &side, Side which)
{
    const auto kept = matches(base, side);
    if (!kept)
        return std::nullopt;
    QList<Hunk> out;
    int b = 0, s = 0;
    auto close = [&](int nextB, int nextS) {
        if (nextB > b || nextS > s)
            out.append({b, nextB, s, nextS, which});
        b = nextB + 1;
        s = nextS + 1;
    };
    for (const auto &[bi, si] : *kept)
        close(bi, si);
    close(int(base.size()), int(side.size()));
    return out;
}

QStringList sideText(const Hunk &h, const QStringList &side)
{
    return side.mid(h.sideFrom, h.sideTo - h.sideFrom);
}

} // namespace

std::optional<QList<Pick>> merge(const QStringList &base, const QStringList &ours,
                                 const QStringList &theirs)
{
    const auto mine = hunks(base, ours, Side::Ours);
    const auto other = hunks(base, theirs, Side::Theirs);
    if (!mine || !other)
        return std::nullopt;
    QList<Hunk> all = *mine + *other;
    auto textOfHunk = [&](const Hunk &h) {
        return sideText(h, h.side == Side::Ours ? ours : theirs);
    };
    // In base order; insertions at one place in the order of their text, whichever side.
    std::sort(all.begin(), all.end(), [&](const Hunk &a, const Hunk &b) {
        if (a.from != b.from)
            return a.from < b.from;
        if ((a.to == a.from) != (b.to == b.from))
            return a.to == a.from; // an insertion before a change at the same place
        return textOfHunk(a) < textOfHunk(b);
    });
    QList<Pick> out;
    int b = 0;
    std::optional<Hunk> last; // the last change taken
    for (const Hunk &h : all) {
        const bool insertion = h.to == h.from;
        // The same change made on both sides is taken once.
        if (last && last->from == h.from && last->to == h.to && textOfHunk(*last) == textOfHunk(h))
            continue;
        // Both sides changed the same paragraphs, or one inserted among those the other
        // replaced.
        if (last && last->to > last->from && h.from < last->to)
            return std::nullopt;
        for (; b < h.from; ++b)
            out.append({Side::Base, b});
        for (int i = h.sideFrom; i < h.sideTo; ++i)
            out.append({h.side, i});
        if (!insertion)
            b = h.to;
        last = h;
    }
    for (; b < base.size(); ++b)
        out.append({Side::Base, b});
    return out;
}

int distance(const QStringList &a, const QStringList &b)
{
    const auto kept = matches(a, b);
    return kept ? int(a.size() + b.size() - 2 * kept->size()) : -1;
}

int characterDistance(const QString &a, const QString &b)
{
    int head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    QStringList x, y;
    for (int i = head; i < a.size() - tail; ++i)
        x << QString(a[i]);
    for (int i = head; i < b.size() - tail; ++i)
        y << QString(b[i]);
    return distance(x, y);
}

QStringList textOf(const QList<Pick> &picks, const QStringList &base, const QStringList &ours,
                   const QStringList &theirs)
{
    QStringList out;
    for (const Pick &p : picks)
        out << (p.side == Side::Base ? base : p.side == Side::Ours ? ours : theirs).at(p.index);
    return out;
}

} // namespace ParagraphMerge
