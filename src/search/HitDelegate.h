#pragma once

#include <QStyledItemDelegate>

// Draws a row of the all-pages search: the page name, then the line around the match
// with the match marked. The rows carry their parts in the roles below.
class HitDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LineRole,
        MarkStartRole,
        MarkLengthRole,
        InNameRole, // the mark is in the name, not in the line
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
