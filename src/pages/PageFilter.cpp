#include "pages/PageFilter.h"

#include "search/SearchFold.h"

void PageFilter::setEntries(const QList<PageEntry> &entries)
{
    m_entries = entries;
    m_shown.clear();
    m_folded.clear();
    m_shown.reserve(size_t(entries.size()));
    m_folded.reserve(size_t(entries.size()));
    for (int k = 1; k <= int(entries.size()); ++k) {
        if (entries.at(k - 1).hidden)
            continue;
        m_shown.push_back(k);
        m_folded.push_back(SearchFold::foldedBytes(entries.at(k - 1).name));
    }
}

// Bytes shared by several characters are confirmed on the name itself.
bool PageFilter::holds(int k, const QString &needle, const QByteArray &folded, qsizetype at) const
{
    const QString &name = m_entries.at(k - 1).name;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (!SearchFold::isExact(folded.at(i)) &&
            SearchFold::foldedChar(name.at(at + i)) != SearchFold::foldedChar(needle.at(i)))
            return false;
    }
    return true;
}

std::vector<int> PageFilter::matches(const QString &query) const
{
    const QString needle = query.trimmed();
    if (needle.isEmpty())
        return m_shown;
    const QByteArray folded = SearchFold::foldedBytes(needle);
    std::vector<int> first;
    std::vector<int> rest;
    for (size_t i = 0; i < m_shown.size(); ++i) {
        const QByteArray &name = m_folded[i];
        qsizetype at = name.indexOf(folded);
        while (at >= 0 && !holds(m_shown[i], needle, folded, at))
            at = name.indexOf(folded, at + 1);
        if (at == 0)
            first.push_back(m_shown[i]);
        else if (at > 0)
            rest.push_back(m_shown[i]);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}
