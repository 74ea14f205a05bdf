/*
 * Paints the picture into a new image back to front: the band, the fruit with its crease and
 * highlight, the stem and leaf, then the name. The measures derive from the height, and the width
 * serves only for the band and the room left for the name, so a wider picture has the same plum.
 */
#include "help/PlumLogo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace PlumLogo {

namespace {
const QColor skinDark(0x4A, 0x1A, 0x5C);
const QColor skinLight(0x9B, 0x59, 0xB6);
const QColor leafDark(0x2E, 0x7D, 0x32);
const QColor leafLight(0x81, 0xC7, 0x84);
} // namespace

QImage paint(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient band(0, 0, w, 0);
    band.setColorAt(0, QColor(0xF3, 0xEC, 0xF8));
    band.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    // A new QImage of a given size has undefined pixels, so the opaque band must cover all of it
    // first.
    p.fillRect(image.rect(), band);

    // The plum: a round fruit slightly taller than wide, with its crease and a highlight.
    const qreal d = h * 0.78;
    // At a height of 100, d is 78 and the fruit spans 12 to about 83.8 across and 17 to 95 down.
    const QRectF fruit(h * 0.12, h * 0.17, d * 0.92, d);
    QRadialGradient body(fruit.center() - QPointF(d * 0.18, d * 0.2), d * 0.75);
    body.setColorAt(0, skinLight);
    body.setColorAt(1, skinDark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(fruit);
    QPainterPath crease;
    crease.moveTo(fruit.center().x() + d * 0.05, fruit.top() + d * 0.08);
    crease.quadTo(fruit.center().x() + d * 0.22, fruit.center().y(), fruit.center().x() + d * 0.02,
                  fruit.bottom() - d * 0.1);
    // The line grows with the picture but stays at least one pixel wide: 2 at a height of 80, 1 at
    // 40 or less.
    p.setPen(QPen(skinDark.darker(130), qMax(1.0, h / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crease);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(fruit.left() + d * 0.2, fruit.top() + d * 0.18, d * 0.18, d * 0.26));

    // Stem and leaf.
    const QPointF stemTop(fruit.center().x() + d * 0.12, h * 0.04);
    p.setPen(QPen(QColor(0x5D, 0x40, 0x37), qMax(1.0, h / 30), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(fruit.center().x() + d * 0.04, fruit.top() + d * 0.06), stemTop);
    QPainterPath leaf;
    leaf.moveTo(stemTop + QPointF(0, h * 0.06));
    leaf.cubicTo(stemTop + QPointF(d * 0.25, -h * 0.06), stemTop + QPointF(d * 0.55, h * 0.02),
                 stemTop + QPointF(d * 0.62, h * 0.12));
    leaf.cubicTo(stemTop + QPointF(d * 0.4, h * 0.22), stemTop + QPointF(d * 0.15, h * 0.18),
                 stemTop + QPointF(0, h * 0.06));
    QLinearGradient green(stemTop, stemTop + QPointF(d * 0.6, h * 0.15));
    green.setColorAt(0, leafDark);
    green.setColorAt(1, leafLight);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(leaf);

    // The name, in the upper part of the band; the lines below it are left for the
    // captions that the About box lays over the picture.
    QFont name(QStringLiteral("DejaVu Serif"));
    name.setBold(true);
    // A height of 60 gives 23 pixels; at 20 the product 7.6 rounds to 8, the lower limit.
    name.setPixelSize(qMax(8, qRound(h * 0.38)));
    p.setFont(name);
    p.setPen(skinDark);
    const qreal textLeft = fruit.right() + h * 0.3;
    p.drawText(QRectF(textLeft, 0, w - textLeft, h * 0.5), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Plumka"));
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

} // namespace PlumLogo
