/*
 * Paints the program's pictures from code at the exact pixel size asked for. picture() makes a
 * transparent square image, builds a Grid that turns 32-unit coordinates into pixels, and hands
 * the painter and grid to one of three paint functions; the two plums share one and differ only in
 * colours. Each function draws back to front, so the order of its calls decides what covers what.
 * Level and upright edges are rounded to whole pixels, while the curved paths keep unrounded
 * coordinates.
 */
#include "tray/IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// Colours of one plum: light, middle and dark are the stops of the body's gradient from the lit
// spot outwards; edge draws the outline and, partly transparent, the crease.
struct PlumColours
{
    QColor light;
    QColor middle;
    QColor dark;
    QColor edge;
};

const PlumColours plum{
    {0xb0, 0x78, 0xc8}, {0x6e, 0x3a, 0x86}, {0x3b, 0x17, 0x4c}, {0x2a, 0x11, 0x34}};
const PlumColours golden{
    {0xff, 0xec, 0x8a}, {0xe8, 0xb4, 0x2c}, {0xa8, 0x6a, 0x10}, {0x6a, 0x40, 0x0a}};
const QColor leafFill(0x7d, 0xb0, 0x5a);
const QColor leafEdge(0x3f, 0x6b, 0x2a);
const QColor stemColour(0x5b, 0x3a, 0x1f);

// Grid units to pixels for one size; edges meant to be crisp land on whole pixels.
class Grid
{
public:
    explicit Grid(int size) : m_scale(size / 32.0) {}
    double operator()(double units) const { return units * m_scale; }
    // Rounds an edge to the nearest whole pixel: at 16 px the scale is 0.5, so 14.5 units give
    // 7.25 and land on 7.
    double snap(double units) const { return std::round(units * m_scale); }
    QRectF rect(double l, double t, double r, double b) const
    {
        return QRectF(QPointF(snap(l), snap(t)), QPointF(snap(r), snap(b)));
    }
    // Line widths never fall under one pixel, and are whole pixels.
    double width(double units) const { return std::max(1.0, std::round(units * m_scale)); }
    // True from 32 px up; below that a grid unit is less than a pixel, and the fine strokes are
    // left out.
    bool detailed() const { return m_scale >= 1.0; }

private:
    double m_scale;
};

void paintPlum(QPainter &p, const Grid &g, const PlumColours &c)
{
    // Stem first, so the body covers its foot.
    const double stem = g.width(1.75);
    // The height is the difference of two snapped edges, so the foot lands on a whole pixel too;
    // it reaches 2 units below the body's top at 7.
    p.fillRect(QRectF(g.snap(14.5), g.snap(2), stem, g.snap(9) - g.snap(2)), stemColour);

    // A pen is centred on its path, so the body is drawn in by half the outline to keep the stroke
    // inside the snapped edges. At 32 px the outline is 1 and the left edge moves from 3 to 3.5,
    // so the stroke fills the column from 3 to 4.
    const double outline = g.width(0.75);
    const QRectF body =
        g.rect(3, 7, 27, 31).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
    QRadialGradient fill(QPointF(g(11), g(14)), g(17), QPointF(g(10), g(13)));
    fill.setColorAt(0, c.light);
    fill.setColorAt(0.45, c.middle);
    fill.setColorAt(1, c.dark);
    p.setPen(QPen(c.edge, outline));
    p.setBrush(fill);
    p.drawEllipse(body);

    if (g.detailed()) {
        // The crease down the plum's side.
        QPainterPath crease;
        crease.moveTo(g(16), g(8.5));
        crease.quadTo(g(20.5), g(18), g(17), g(29.5));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(c.edge.red(), c.edge.green(), c.edge.blue(), 110), g.width(0.75),
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
    }

    // The shine, where the light falls.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(g.rect(7.5, 11, 12.5, 18));

    QPainterPath leaf;
    leaf.moveTo(g(16.5), g(7));
    leaf.cubicTo(g(18.5), g(2), g(24.5), g(0.75), g(30), g(2.5));
    leaf.cubicTo(g(27.5), g(7.5), g(21.5), g(9), g(16.5), g(7));
    p.setPen(QPen(leafEdge, g.width(0.6)));
    p.setBrush(leafFill);
    p.drawPath(leaf);
    if (g.detailed()) {
        p.setPen(QPen(QColor(0xc4, 0xe0, 0xa8), g.width(0.5), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(g(18), g(6.25)), QPointF(g(27), g(3.25)));
    }
}

void paintPage(QPainter &p, const Grid &g)
{
    const double line = g.width(0.75);
    const QRectF sheet = g.rect(6, 3, 26, 30).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const double fold = g.snap(7);
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x27, 0x5a), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xfb, 0xf8, 0xfc));
    p.drawPath(outline);
    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xd8, 0xc4, 0xe0));
    p.drawPath(corner);

    // Written lines, each a whole pixel row.
    const double rule = g.width(1.25);
    for (double y : {13.0, 17.5, 22.0, 26.0}) {
        // The rows end unevenly: at 18 for the first, 22 for the middle two, 17 for the last. At
        // 16 px they land on pixel rows 7, 9, 11 and 13, each one pixel high with an empty row
        // between.
        const double right = y < 14 ? 18 : (y > 25 ? 17 : 22);
        p.fillRect(QRectF(g.snap(9.5), g.snap(y), g.snap(right) - g.snap(9.5), rule),
                   QColor(0x86, 0x52, 0x9a));
    }
}

void paintNotebook(QPainter &p, const Grid &g)
{
    const double line = g.width(0.75);
    const QRectF cover = g.rect(8, 3, 27, 30).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QLinearGradient fill(cover.topLeft(), cover.topRight());
    fill.setColorAt(0, QColor(0x6e, 0x3a, 0x86));
    fill.setColorAt(1, QColor(0x86, 0x52, 0x9a));
    p.setPen(QPen(QColor(0x2a, 0x11, 0x34), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawRect(cover);
    // The label on the cover.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xe6, 0xf6));
    p.drawRect(g.rect(13, 8, 24, 14));
    // Rings of the spine.
    const double ring = g.width(2);
    // Each ring runs from 5 to 12, across the cover's left edge at 8, so the rings must come after
    // the cover.
    for (double y : {7.0, 13.0, 19.0, 25.0})
        p.fillRect(QRectF(g.snap(5), g.snap(y), g.snap(12) - g.snap(5), ring),
                   QColor(0xb8, 0xb8, 0xc0));
}

} // namespace

QImage IconArt::picture(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Grid g(size);
    // Index 0 has no case of its own and shares the default with out-of-range values.
    switch (index) {
    case 1:
        paintPage(p, g);
        break;
    case 2:
        paintNotebook(p, g);
        break;
    case 3:
        paintPlum(p, g, golden);
        break;
    default:
        paintPlum(p, g, plum);
        break;
    }
    return image;
}
