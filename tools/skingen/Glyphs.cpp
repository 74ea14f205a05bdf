/*
 * Draws the one-colour pictograms of the skin buttons as vector strokes and fills. drawGlyph() is
 * the way in: it saves the painter, turns antialiasing on, hands the box and colour to the helper
 * for the button, and restores the painter. The helpers can therefore change pen, brush and font
 * without undoing it. Positions are mostly fractions of the box, while pen widths and a few insets
 * are fixed in pixels, so a much larger box would give relatively thinner lines.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Round caps reach half the pen width past the end points, so a stroke that must stay inside the
// box has to end a little short of its edge.
QPen line(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The page list: three bullets with their lines.
void list(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 3; ++i) {
        // Rows sit at 20, 50 and 80 percent of the height: 3.2, 8 and 12.8 in a 16 px box. The
        // second loop repeats the formula so that lines and bullets stay level.
        const double y = b.top() + b.height() * (0.2 + 0.3 * i);
        p.drawEllipse(QPointF(b.left() + b.width() * 0.12, y), 1.7, 1.7);
    }
    p.setPen(line(c, 1.8));
    for (int i = 0; i < 3; ++i) {
        const double y = b.top() + b.height() * (0.2 + 0.3 * i);
        p.drawLine(QPointF(b.left() + b.width() * 0.32, y), QPointF(b.right() - 1, y));
    }
}

void cut(QPainter &p, const QRectF &b, const QColor &c)
{
    const QPointF ring1(b.left() + b.width() * 0.27, b.bottom() - b.height() * 0.2);
    const QPointF ring2(b.right() - b.width() * 0.27, b.bottom() - b.height() * 0.2);
    const double r = b.width() * 0.16;
    p.setPen(line(c, 1.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring1, r, r);
    p.drawEllipse(ring2, r, r);
    // The blades cross above the rings.
    p.drawLine(ring1 + QPointF(r * 0.6, -r * 0.8), QPointF(b.right() - b.width() * 0.2, b.top()));
    // The offset (0.6r, 0.8r) has length r, so both blades start exactly on the edge of their ring
    // and do not cut into it.
    p.drawLine(ring2 + QPointF(-r * 0.6, -r * 0.8), QPointF(b.left() + b.width() * 0.2, b.top()));
}

void copy(QPainter &p, const QRectF &b, const QColor &c)
{
    const QRectF back(b.left(), b.top(), b.width() * 0.62, b.height() * 0.72);
    // The shift and the sheet size add up to 0.98 of the width and the full height, which keeps
    // the front sheet within the box.
    const QRectF front = back.translated(b.width() * 0.36, b.height() * 0.28);
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(back, 1.5, 1.5);
    QColor fill = c;
    // Partly transparent, so the outline of the sheet behind shows through the front one.
    fill.setAlpha(90);
    p.setBrush(fill);
    p.drawRoundedRect(front, 1.5, 1.5);
}

void paste(QPainter &p, const QRectF &b, const QColor &c)
{
    const QRectF board(b.left() + b.width() * 0.1, b.top() + b.height() * 0.1, b.width() * 0.8,
                       b.height() * 0.9);
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(board, 2, 2);
    p.setBrush(c);
    p.drawRoundedRect(
        QRectF(b.center().x() - b.width() * 0.2, b.top(), b.width() * 0.4, b.height() * 0.22), 1,
        1);
    p.setPen(line(c, 1.3));
    for (int i = 0; i < 3; ++i) {
        const double y = board.top() + board.height() * (0.4 + 0.18 * i);
        // The last line is 3 px shorter than the others, like the end of a paragraph.
        p.drawLine(QPointF(board.left() + 3, y), QPointF(board.right() - 3 - (i == 2) * 3, y));
    }
}

void find(QPainter &p, const QRectF &b, const QColor &c)
{
    const double r = b.width() * 0.3;
    const QPointF centre(b.left() + r + 1, b.top() + r + 1);
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.setPen(line(c, 3.0));
    // The handle starts at 0.75r on both axes, about 1.06r from the centre, so it begins just
    // outside the ring and leaves the lens open.
    const double d = r * 0.75;
    p.drawLine(centre + QPointF(d, d), QPointF(b.right() - 0.5, b.bottom() - 0.5));
}

// Framed or bare: a frame around a page, with a small arrow in and out.
void switchMode(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(0.5, 1.5, -0.5, -1.5), 3, 3);
    QColor fill = c;
    fill.setAlpha(110);
    p.setBrush(fill);
    p.drawRect(
        b.adjusted(b.width() * 0.28, b.height() * 0.3, -b.width() * 0.28, -b.height() * 0.3));
}

void options(QPainter &p, const QRectF &b, const QColor &c)
{
    const QPointF centre = b.center();
    const double outer = b.width() * 0.5;
    const double inner = b.width() * 0.36;
    QPainterPath gear;
    constexpr int teeth = 8;
    // Four points make one tooth: 1 and 2 lie on the outer radius, 0 and 3 on the inner one. With
    // 32 points the step is 11.25 degrees, so the first tooth runs from 5.6 to 16.9 degrees and
    // its flanks slope down to the neighbouring points.
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        const QPointF pt = centre + QPointF(r * qCos(angle), r * qSin(angle));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, b.width() * 0.15, b.width() * 0.15);
    // With this rule the circle inside the gear becomes a hole, whichever way the two outlines
    // run.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(gear);
}

void help(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(b.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Sized in pixels, so the mark follows the box and not the screen's resolution: 11 px in a 16
    // px box.
    font.setPixelSize(qRound(b.height() * 0.7));
    p.setFont(font);
    p.setPen(c);
    p.drawText(b.translated(0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
}

// Down into the notification area: an arrow onto a shelf.
void tray(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(line(c, 2.0));
    const double x = b.center().x();
    p.drawLine(QPointF(x, b.top() + 1), QPointF(x, b.bottom() - b.height() * 0.3));
    // Both halves of the head meet just below the end of the shaft, which hides the joint.
    p.drawLine(QPointF(x - b.width() * 0.25, b.bottom() - b.height() * 0.52),
               QPointF(x, b.bottom() - b.height() * 0.27));
    p.drawLine(QPointF(x + b.width() * 0.25, b.bottom() - b.height() * 0.52),
               QPointF(x, b.bottom() - b.height() * 0.27));
    p.drawLine(QPointF(b.left() + 1, b.bottom() - 0.5), QPointF(b.right() - 1, b.bottom() - 0.5));
}

void exitGlyph(QPainter &p, const QRectF &b, const QColor &c)
{
    p.setPen(line(c, 2.0));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = b.adjusted(1.5, 2.5, -1.5, -0.5);
    // Angles are in sixteenths of a degree. The arc starts at 60 degrees and runs 300 clockwise to
    // 120, leaving a gap at the top for the upright stroke.
    p.drawArc(ring, 60 * 16, -300 * 16);
    p.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.center().y()));
}

} // namespace

void drawGlyph(QPainter &painter, SkinButtonId id, const QRectF &box, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // There is no default branch, so a compiler can warn when a new button id lacks a glyph; an id
    // outside the list draws nothing.
    switch (id) {
    case SkinButtonId::List:
        list(painter, box, colour);
        break;
    case SkinButtonId::Cut:
        cut(painter, box, colour);
        break;
    case SkinButtonId::Copy:
        copy(painter, box, colour);
        break;
    case SkinButtonId::Paste:
        paste(painter, box, colour);
        break;
    case SkinButtonId::Find:
        find(painter, box, colour);
        break;
    case SkinButtonId::Switch:
        switchMode(painter, box, colour);
        break;
    case SkinButtonId::Options:
        options(painter, box, colour);
        break;
    case SkinButtonId::Help:
        help(painter, box, colour);
        break;
    case SkinButtonId::Tray:
        tray(painter, box, colour);
        break;
    case SkinButtonId::Exit:
        exitGlyph(painter, box, colour);
        break;
    }
    painter.restore();
}
