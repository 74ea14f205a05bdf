#include "text/RtfListTable.h"

#include <QTextListFormat>

void RtfListTable::beginList()
{
    if (m_lists.size() < maxLists)
        m_lists.append(List());
}

void RtfListTable::beginLevel()
{
    if (!m_lists.isEmpty() && m_lists.last().numbering.size() < maxLevels)
        m_lists.last().numbering.append(0);
}

void RtfListTable::setLevelNumbering(int nfc)
{
    if (!m_lists.isEmpty() && !m_lists.last().numbering.isEmpty())
        m_lists.last().numbering.last() = nfc;
}

void RtfListTable::setListId(int id)
{
    if (!m_lists.isEmpty())
        m_lists.last().id = id;
}

void RtfListTable::beginOverride()
{
    if (m_overrides.size() < maxLists)
        m_overrides.append(Override());
}

void RtfListTable::setOverrideListId(int id)
{
    if (!m_overrides.isEmpty())
        m_overrides.last().listId = id;
}

void RtfListTable::setOverrideNumber(int ls)
{
    if (!m_overrides.isEmpty())
        m_overrides.last().ls = ls;
}

int RtfListTable::style(int ls, int level) const
{
    level = qBound(0, level, maxLevels - 1);
    for (const Override &o : m_overrides) {
        if (o.ls != ls)
            continue;
        for (const List &list : m_lists) {
            if (list.id == o.listId && level < list.numbering.size())
                return styleForNumbering(list.numbering.at(level), level);
        }
        break;
    }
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
