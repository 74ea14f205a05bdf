/*
 * Paints a row in two layers: the style draws background, selection and focus with the text
 * emptied, then the page name in italics and the matched line go on top. The contents come from
 * the model through the roles, and InNameRole decides which of the two gets the mark. The x that
 * drawMarked returns after the name is where the line starts, so the name has to be drawn first.
 */
#include "search/HitDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

const QColor MarkBackground(0xFF, 0xE0, 0x80);

// Draws `text` from `x` with the part [markStart, markStart + markLength) marked; returns
// where the drawing ended. Nothing is drawn past `right`.
int drawMarked(QPainter *p, const QStyleOptionViewItem &option, int x, int right,
               const QString &text, qsizetype markStart, qsizetype markLength, const QFont &font)
{
    const QRect rect = option.rect;
    // A mark of start 0 and length 0 leaves the first two parts empty and puts the whole text in
    // the third, so it is drawn unmarked.
    const QString parts[3] = {text.left(markStart), text.mid(markStart, markLength),
                              text.mid(markStart + markLength)};
    for (int i = 0; i < 3 && x < right; ++i) {
        if (parts[i].isEmpty())
            continue;
        QFont f = font;
        f.setBold(font.bold() || i == 1);
        p->setFont(f);
        // Measured with the font of this part, since the bold mark is usually wider than the same
        // text in the regular weight.
        const QFontMetrics metrics(f);
        const QString shown = metrics.elidedText(parts[i], Qt::ElideRight, right - x);
        const int width = metrics.horizontalAdvance(shown);
        const QRect box(x, rect.top(), width, rect.height());
        if (i == 1) {
            p->fillRect(box.adjusted(0, 2, 0, -2), MarkBackground);
            p->setPen(Qt::black);
        } else {
            p->setPen(option.palette.color(option.state & QStyle::State_Selected
                                               ? QPalette::HighlightedText
                                               : QPalette::Text));
        }
        p->drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
        x += width;
    }
    return x;
}

} // namespace

void HitDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style would otherwise draw the display text itself, beneath the parts drawn below.
    opt.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    painter->save();
    const QString name = index.data(NameRole).toString();
    const QString line = index.data(LineRole).toString();
    const qsizetype markStart = index.data(MarkStartRole).toLongLong();
    const qsizetype markLength = index.data(MarkLengthRole).toLongLong();
    const bool inName = index.data(InNameRole).toBool();
    const int margin = 4;
    // In a row 600 wide starting at 0, this is 599 - 4 = 595, and the name has to end by 4 + 200 =
    // 204.
    const int right = option.rect.right() - margin;
    // The name takes at most a third of the row, so the line always shows.
    const int nameRight = qMin(right, option.rect.left() + margin + option.rect.width() / 3);
    QFont nameFont = option.font;
    nameFont.setItalic(true);
    int x = drawMarked(painter, option, option.rect.left() + margin, nameRight, name,
                       inName ? markStart : 0, inName ? markLength : 0, nameFont);
    x += 3 * margin;
    if (!inName && x < right)
        drawMarked(painter, option, x, right, line, markStart, markLength, option.font);
    painter->restore();
}

QSize HitDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index);
    // As wide as the list makes it: the delegate cuts the line to fit.
    return QSize(1, QFontMetrics(option.font).height() + 6);
}
