/*
 * Paints the command icons and a miniature of the whole panel with QPainter. icon() draws a
 * rounded tile and lays a glyph over it, and panel() calls icon() for its buttons, so a changed
 * glyph shows in both. Glyph coordinates are written for a 16-pixel square and do not follow
 * iconSize. The helpers leave their pen, brush and render hints set on the painter, so each
 * drawing step sets what it needs.
 */
#include "settings/FormattingPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor plumLight(0x86, 0x52, 0x9a);
const QColor plumDark(0x4a, 0x27, 0x5a);
const QColor edge(0x2a, 0x11, 0x34);
const QColor ink(0xf1, 0xe6, 0xf6);
const QColor leaf(0x7d, 0xb0, 0x5a);
const QColor berry(0xe0, 0x50, 0x60);
const QColor face(0xe0, 0xe0, 0xe0);

void tile(QPainter &p, const QRectF &r)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, plumLight);
    fill.setColorAt(1, plumDark);
    p.setPen(edge);
    p.setBrush(fill);
    // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp and
    // inside the tile.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void lines(QPainter &p, Qt::Alignment align)
{
    p.setPen(QPen(ink, 1));
    const int lengths[] = {10, 6, 10, 6};
    for (int i = 0; i < 4; ++i) {
        const int len = lengths[i];
        // A 6-pixel line starts at column 3 when left, 7 when right and 5 when centred; a 10-pixel
        // line covers columns 3 to 12 in all three cases.
        const int left = align == Qt::AlignLeft    ? 3
                         : align == Qt::AlignRight ? 13 - len
                                                   : 8 - len / 2;
        // drawLine() paints both end points, hence the -1. The rows are 4, 6, 8 and 10.
        p.drawLine(left, 4 + 2 * i, left + len - 1, 4 + 2 * i);
    }
}

void letterA(QPainter &p, const QRectF &box)
{
    QPainterPath a;
    a.moveTo(box.left(), box.bottom());
    a.lineTo(box.center().x(), box.top());
    a.lineTo(box.right(), box.bottom());
    // A second moveTo() starts the crossbar as a separate stroke, inset by a quarter of the width
    // on each side: in a box from 3.5 to 12.5 it runs from 5.75 to 10.25.
    a.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.62);
    a.lineTo(box.right() - box.width() * 0.25, box.top() + box.height() * 0.62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(a);
}

void glyph(QPainter &p, FormatOperation operation)
{
    switch (operation) {
    case FormatOperation::AlignLeft:
        lines(p, Qt::AlignLeft);
        break;
    case FormatOperation::AlignCentre:
        lines(p, Qt::AlignHCenter);
        break;
    case FormatOperation::AlignRight:
        lines(p, Qt::AlignRight);
        break;
    case FormatOperation::Font:
        // The slanted strokes of the letter need smoothing; the glyphs made of straight lines stay
        // crisp without it.
        p.setRenderHint(QPainter::Antialiasing);
        letterA(p, QRectF(3.5, 3, 9, 9.5));
        break;
    case FormatOperation::TextColor:
        p.setRenderHint(QPainter::Antialiasing);
        letterA(p, QRectF(4.5, 2.5, 7, 7));
        // Off again, so that the colour bar under the letter keeps hard edges.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(3, 11, 10, 2, berry);
        break;
    case FormatOperation::BackColor:
        p.setPen(ink);
        p.setBrush(leaf);
        // With a one-pixel pen the outline covers one pixel more than the given size: columns and
        // rows 3 to 12.
        p.drawRect(3, 3, 9, 9);
        p.setPen(QPen(ink, 1));
        p.drawLine(5, 6, 10, 6);
        p.drawLine(5, 9, 8, 9);
        break;
    case FormatOperation::SavePage:
        p.setPen(ink);
        p.setBrush(Qt::NoBrush);
        p.drawRect(3, 3, 9, 9);
        p.fillRect(5, 3, 5, 4, ink);
        p.fillRect(8, 4, 1, 2, plumDark);
        p.drawLine(5, 9, 10, 9);
        break;
    case FormatOperation::Print:
        p.setPen(ink);
        p.setBrush(Qt::NoBrush);
        p.drawRect(5, 2, 5, 3);
        p.fillRect(2, 6, 12, 5, ink);
        p.fillRect(11, 7, 1, 1, leaf);
        p.setBrush(plumDark);
        // Drawn last, because the sheet overlaps the lower rows of the body and must cover them.
        p.drawRect(5, 9, 5, 4);
        break;
    }
}

} // namespace

namespace FormattingPictures {

QImage icon(FormatOperation operation)
{
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it also leaves the corners outside the rounded
    // tile transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, QRectF(0, 0, iconSize, iconSize));
    p.setRenderHint(QPainter::Antialiasing, false);
    glyph(p, operation);
    return image;
}

QImage panel(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, size.width(), size.height());
    // The caption gets the height left over by an icon row of 26 pixels: 14 at a height of 40, and
    // never less than 6.
    const qreal bar = qMax<qreal>(6, size.height() - iconSize - 10);
    QLinearGradient caption(0, 0, 0, bar);
    caption.setColorAt(0, plumLight);
    caption.setColorAt(1, plumDark);
    QPainterPath outline;
    outline.addRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(edge);
    p.setBrush(face);
    p.drawPath(outline);
    p.save();
    // The clip keeps the square bar inside the rounded corners, and restore() lifts it before the
    // cross is drawn.
    p.setClipPath(outline);
    p.fillRect(QRectF(0, 0, size.width(), bar), caption);
    p.restore();
    p.setPen(QPen(ink, 1.2));
    // With a width of 200 and a bar of 14, x is 187 and the cross spans 188 to 196.
    const qreal x = size.width() - bar + 1;
    p.drawLine(QPointF(x + 1, 2.5), QPointF(x + bar - 5, bar - 2.5));
    p.drawLine(QPointF(x + 1, bar - 2.5), QPointF(x + bar - 5, 2.5));

    const FormatOperation order[] = {FormatOperation::AlignLeft,  FormatOperation::AlignCentre,
                                     FormatOperation::AlignRight, FormatOperation::Font,
                                     FormatOperation::TextColor,  FormatOperation::BackColor,
                                     FormatOperation::SavePage,   FormatOperation::Print};
    const int step = iconSize + 6;
    const int separators = 2 * 6;
    // Eight steps of 22 and two separators of 6 make 188 pixels, so a width of 240 starts the row
    // at 26; a width below 196 starts it at 4.
    int left = qMax(4, (size.width() - (8 * step + separators)) / 2);
    const int top = int(bar) + (size.height() - int(bar) - iconSize) / 2;
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 8; ++i) {
        // The separators come before the fourth and seventh icons, matching the toolbar's indexes
        // 4 and 8.
        if (i == 3 || i == 6) {
            p.setPen(QColor(0xa0, 0xa0, 0xa0));
            p.drawLine(left + 2, top, left + 2, top + iconSize - 1);
            left += 6;
        }
        p.drawImage(left + 3, top, icon(order[i]));
        left += step;
    }
    return image;
}

} // namespace FormattingPictures
