#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class QTextBlock;
class QTextList;

// The lists of a page in RTF. The page keeps one list per level; a list and the lists
// nested in its items (met right after an item of another level) make one list of
// \listtable, named by its \ls in \listoverridetable, each level numbered as it is drawn
// (bullets, numbers, letters, Roman numbers), so other readers see one nested list. Its
// items carry \ls and \ilvl and their marker as \listtext.
class RtfListWriter
{
public:
    // Takes the list of a block in the page's order; `before` is the list of the block
    // just before it, if any. Lists are numbered in the order they are first met.
    void add(QTextList *list, QTextList *before);
    int id(QTextList *list) const { return m_ids.value(list); }
    void write(QByteArray &out) const;
    // The marker the list draws before the block, for \listtext.
    static QString marker(const QTextBlock &block);

private:
    static constexpr int levels = 9;
    // The list of the page at each level of one list of \listtable; null where none
    // stands. A level holds one list: two would read back as one, numbered on.
    using Levels = std::array<QTextList *, levels>;
    QList<Levels> m_families;
    QHash<QTextList *, int> m_ids;
};
