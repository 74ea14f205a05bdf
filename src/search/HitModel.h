#pragma once

#include "search/PageSearch.h"

#include <QAbstractListModel>

// The rows of the all-pages search: a row's line is cut from its page only when the view
// draws it, so a query with a thousand matches costs no more than the rows on screen.
class HitModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setResult(const QList<SearchPage> &pages, const QList<SearchHit> &hits);
    const SearchHit &hit(int row) const { return m_hits.at(row); }
    QString pathOf(const SearchHit &hit) const { return m_pages.value(hit.page).path; }
    int hitCount() const { return int(m_hits.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<SearchPage> m_pages;
    QList<SearchHit> m_hits;
};
