#pragma once

#include <QList>
#include <QStringList>
#include <optional>

// A three-way merge of paragraph lists: the changes each side made to the version both had
// (the base) are put together when they touch different paragraphs. The result does not
// depend on which side is called ours: where both sides insert at the same place, the
// insertions go in the order of their text, so two machines merging the same pair of
// versions end with the same page.
namespace ParagraphMerge {

enum class Side { Base, Ours, Theirs };

// One paragraph of the result and where it is taken from.
struct Pick
{
    Side side;
    int index;
    bool operator==(const Pick &) const = default;
};

// Past this many paragraph pairs in the part that differs, no merge is tried (a page
// copy keeps both versions instead).
constexpr qint64 maxCells = 4'000'000;

// The merged paragraphs, or nothing when both sides changed the same paragraph.
std::optional<QList<Pick>> merge(const QStringList &base, const QStringList &ours,
                                 const QStringList &theirs);

// How far apart two versions are: the paragraphs of either that the other lacks (-1 when
// too far apart to count).
int distance(const QStringList &a, const QStringList &b);
// The same in characters, for versions that differ within paragraphs (-1: too far apart).
int characterDistance(const QString &a, const QString &b);

// The text of the merged paragraphs.
QStringList textOf(const QList<Pick> &picks, const QStringList &base, const QStringList &ours,
                   const QStringList &theirs);

} // namespace ParagraphMerge
