/*
 * Serves the hits of the last search as list rows, looking up each hit's page by index and cutting
 * the line around it on request.
 */
#include "search/HitModel.h"

#include "search/HitDelegate.h"

void HitModel::setResult(const QList<SearchPage> &pages, const QList<SearchHit> &hits)
{
    // Both lists change within one reset because hit.page is an index into m_pages: hits paired
    // with another search's pages would show wrong names or run out of range.
    beginResetModel();
    m_pages = pages;
    m_hits = hits;
    endResetModel();
}

int HitModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hits.size());
}

QVariant HitModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_hits.size())
        return {};
    const SearchHit &hit = m_hits.at(index.row());
    const SearchPage &page = m_pages.at(hit.page);
    if (role == HitDelegate::NameRole)
        return page.name;
    if (role == HitDelegate::InNameRole)
        return hit.inName;
    if (hit.inName) {
        switch (role) {
        case Qt::DisplayRole:
            return page.name;
        case HitDelegate::MarkStartRole:
            return hit.start;
        case HitDelegate::MarkLengthRole:
            return hit.length;
        default:
            return {};
        }
    }
    // Roles such as fonts and icons leave here, before the line is cut from the page.
    if (role != Qt::DisplayRole && role != HitDelegate::LineRole &&
        role != HitDelegate::MarkStartRole && role != HitDelegate::MarkLengthRole)
        return {};
    // A hit outside the name was found in page.text, so the pointer is set, and m_pages shares
    // ownership of that text.
    const HitLine line = PageSearch::lineAround(*page.text, hit.start, hit.length);
    switch (role) {
    case Qt::DisplayRole: // read by screen readers and tests; the delegate draws the row
        return page.name + QStringLiteral(": ") + line.text;
    case HitDelegate::LineRole:
        return line.text;
    case HitDelegate::MarkStartRole:
        return line.markStart;
    default:
        return line.markLength;
    }
}
