#include "text/RtfListTable.h"

#include <QTextListFormat>

void RtfListTable::beginList()
{
    changed();
    if (m_lists.size() < maxLists)
        m_lists.append(List());
}

void RtfListTable::beginLevel()
{
    changed();
    if (!m_lists.isEmpty() && m_lists.last().numbering.size() < maxLevels)
        m_lists.last().numbering.append(0);
}

void RtfListTable::setLevelNumbering(int nfc)
{
    changed();
    if (!m_lists.isEmpty() && !m_lists.last().numbering.isEmpty())
        m_lists.last().numbering.last() = nfc;
}

void RtfListTable::setListId(int id)
{
    changed();
    if (!m_lists.isEmpty())
        m_lists.last().id = id;
}

void RtfListTable::beginOverride()
{
    changed();
    if (m_overrides.size() < maxLists)
        m_overrides.append(Override());
}

void RtfListTable::setOverrideListId(int id)
{
    changed();
    if (!m_overrides.isEmpty())
        m_overrides.last().listId = id;
}

void RtfListTable::setOverrideNumber(int ls)
{
    changed();
    if (!m_overrides.isEmpty())
        m_overrides.last().ls = ls;
}

void RtfListTable::changed()
{
    m_indexed = false;
    m_byNumber.clear();
}

// The tables stand at the file's start: once the body asks, they are complete.
void RtfListTable::index() const
{
    m_indexed = true;
    QHash<int, const List *> byId;
    for (const List &list : m_lists)
        byId.insert(list.id, &list);
    for (const Override &o : m_overrides) {
        if (!m_byNumber.contains(o.ls))
            m_byNumber.insert(o.ls, byId.value(o.listId));
    }
}

int RtfListTable::style(int ls, int level) const
{
    level = qBound(0, level, maxLevels - 1);
    if (!m_indexed)
        index();
    const List *list = m_byNumber.value(ls);
    if (list && level < list->numbering.size())
        return styleForNumbering(list->numbering.at(level), level);
    return styleForNumbering(23, level);
}

int RtfListTable::styleForNumbering(int nfc, int level)
{
    switch (nfc) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    default:
        // Bullets, and the kinds a page does not draw: the bullets of Word's levels.
        return level == 0 ? QTextListFormat::ListDisc
             : level == 1 ? QTextListFormat::ListCircle
                          : QTextListFormat::ListSquare;
    }
}
