#pragma once

#include "pages/PageStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The pages whose name holds what the user typed in the page chooser, for folders of any
// size: names are folded once (capitals as small letters, "ё" as "е"), each query is a
// scan of those bytes. Names that begin with the query come first, then the others that
// hold it, each in the page list's order. Deleted pages are never offered.
class PageFilter
{
public:
    void setEntries(const QList<PageEntry> &entries);
    // Entry numbers (from 1, as the page list's) of the matching pages; all shown pages for
    // an empty or blank query.
    std::vector<int> matches(const QString &query) const;
    int shownCount() const { return int(m_shown.size()); }

private:
    bool holds(int k, const QString &needle, const QByteArray &folded, qsizetype at) const;

    QList<PageEntry> m_entries;
    std::vector<int> m_shown;         // entries not hidden, in list order
    std::vector<QByteArray> m_folded; // folded name of each shown entry
};
