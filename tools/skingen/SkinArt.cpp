#include "SkinArt.h"

#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int twipsPerPixel = 15;

// The fields go in as height, width, top, left. dragArea, for one, becomes 780, 4770, 0, 120.
SkinRect twipsRect(const QRect &r)
{
    return {float(r.height() * twipsPerPixel), float(r.width() * twipsPerPixel),
            float(r.top() * twipsPerPixel), float(r.left() * twipsPerPixel)};
}

// Does no range check: the point must lie within the picture, and the picture must have one byte
// per pixel.
bool inside(const QImage &shape, int x, int y)
{
    return shape.constScanLine(y)[x] != 0;
}

// Pixels of `shape` (a grey picture of the outline, non-zero inside) whose 4-neighbours reach out
// of it within `depth` steps: the rings just inside the outline.
int ringOf(const QImage &shape, int x, int y, int depth)
{
    // Looks outward one step at a time, so the nearest way out decides the result. A pixel
    // touching the outside gives 1, the next one inward 2, and one deeper than `depth` gives 0.
    // The border of the picture counts as outside.
    for (int d = 1; d <= depth; ++d) {
        const QPoint around[4] = {{x - d, y}, {x + d, y}, {x, y - d}, {x, y + d}};
        for (const QPoint &p : around) {
            if (!shape.rect().contains(p) || !inside(shape, p.x(), p.y()))
                return d;
        }
    }
    return 0;
}

QImage shapeOf(const QPainterPath &path, int width, int height)
{
    QImage shape(width, height, QImage::Format_Grayscale8);
    shape.fill(0);
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    return shape;
}

} // namespace

SkinArt::SkinArt(const SkinDesign &design) : m_d(design), m_background(paintBackground()) {}

SkinLayout SkinArt::layout() const
{
    const QRect &textArea = m_d.textArea;
    const int width = m_d.width;
    const int height = m_d.height;
    SkinLayout l;
    l.textOffsetX = qint16(textArea.left() * twipsPerPixel);
    l.textOffsetY = qint16(textArea.top() * twipsPerPixel);
    l.dragArea = twipsRect(m_d.dragArea);
    for (int i = 0; i < skinButtonCount; ++i)
        l.buttons[i] = twipsRect(buttonRect(SkinButtonId(i)));
    l.textWidth = qint16(textArea.width() * twipsPerPixel);
    l.textHeight = qint16(textArea.height() * twipsPerPixel);
    l.skinWidth = width * twipsPerPixel;
    l.skinHeight = height * twipsPerPixel;
    l.visibleWidth = qint16(width * twipsPerPixel);
    l.visibleHeight = qint16(height * twipsPerPixel);
    l.clockTop = m_d.clockLabel.y() * twipsPerPixel;
    l.clockLeft = m_d.clockLabel.x() * twipsPerPixel;
    return l;
}

QRect SkinArt::buttonRect(SkinButtonId id) const
{
    // Groups: pages | clipboard and find | mode, settings, help | tray, exit.
    constexpr int gap = 4;
    constexpr int groupGap = 8;
    const int i = static_cast<int>(id);
    const int groupsBefore = (i >= 1) + (i >= 5) + (i >= 8);
    const QSize size = m_d.buttonSize;
    const int step = m_d.buttonsInRow ? size.width() : size.height();
    const int along = i * (step + gap) + groupsBefore * (groupGap - gap);
    const QPoint at = m_d.buttonsInRow ? QPoint(along, 0) : QPoint(0, along);
    return QRect(m_d.buttonOrigin + at, size);
}

QRect SkinArt::buttonsBounds() const
{
    return buttonRect(SkinButtonId(0)).united(buttonRect(SkinButtonId(skinButtonCount - 1)));
}

QPainterPath SkinArt::outline() const
{
    QPainterPath path;
    const QRect &body = m_d.body;
    switch (m_d.shape) {
    case SkinDesign::Shape::Tabbed: {
        path.addRoundedRect(body, m_d.radius, m_d.radius);
        QPainterPath top;
        top.addRoundedRect(m_d.extra, 13, 13);
        return path.united(top).simplified();
    }
    case SkinDesign::Shape::Pill:
        path.addRoundedRect(body, m_d.radius, m_d.radius);
        return path.simplified();
    case SkinDesign::Shape::Chamfered: {
        const int c = m_d.radius;
        const QRectF b(body);
        path.moveTo(b.left() + c, b.top());
        path.lineTo(b.right() + 1 - c, b.top());
        path.lineTo(b.right() + 1, b.top() + c);
        path.lineTo(b.right() + 1, b.bottom() + 1 - c);
        path.lineTo(b.right() + 1 - c, b.bottom() + 1);
        path.lineTo(b.left() + c, b.bottom() + 1);
        path.lineTo(b.left(), b.bottom() + 1 - c);
        path.lineTo(b.left(), b.top() + c);
        path.closeSubpath();
        return path;
    }
    case SkinDesign::Shape::Eared: {
        path.addRoundedRect(body, m_d.radius, m_d.radius);
        QPainterPath ear;
        ear.addEllipse(m_d.extra);
        return path.united(ear).simplified();
    }
    }
    return path;
}

QImage SkinArt::paintBackground() const
{
    const int width = m_d.width;
    const int height = m_d.height;
    const QRect &textArea = m_d.textArea;
    const QRect &clockPanel = m_d.clockPanel;
    const QColor &edge = m_d.edge;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QPainterPath shape = outline();

    // The body: plum, lit from above.
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, m_d.light);
    fill.setColorAt(1, m_d.dark);
    p.fillPath(shape, fill);
    p.setClipPath(shape);
    QLinearGradient sheen(0, 0, 0, 60);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, width, 60), sheen);
    p.setRenderHint(QPainter::Antialiasing);

    // Header rule under the tab and the clock.
    const double rule = textArea.top() - 4.5;
    p.setPen(QColor(0x3a, 0x1c, 0x47, 160));
    p.drawLine(QPointF(14, rule), QPointF(width - 14, rule));
    p.setPen(QColor(0xc9, 0xa5, 0xd6, 90));
    p.drawLine(QPointF(14, rule + 1), QPointF(width - 14, rule + 1));

    // The tab: a plum and the name, drawn from the title's corner.
    p.save();
    p.translate(m_d.title - QPoint(22, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x17, 0x4c));
    p.drawEllipse(QPointF(44, 22), 8.5, 9.5);
    p.setBrush(QColor(0x9a, 0x5c, 0xb4));
    p.drawEllipse(QPointF(42.5, 20), 3, 3.5);
    p.setBrush(QColor(0x7d, 0xb0, 0x5a));
    QPainterPath leaf;
    leaf.moveTo(45, 13);
    leaf.quadTo(50, 5, 57, 8);
    leaf.quadTo(52, 14, 45, 13);
    p.drawPath(leaf);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(17);
    p.setFont(title);
    p.setPen(QColor(0x2c, 0x12, 0x38, 170));
    p.drawText(QRect(61, 8, 120, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plumka"));
    p.setPen(m_d.ink);
    p.drawText(QRect(60, 7, 120, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plumka"));
    // Grip: the tab and header are where the frame is dragged.
    for (int i = 0; i < 3; ++i) {
        const double x = 170 + i * 6;
        p.setPen(QPen(QColor(0x2c, 0x12, 0x38, 150), 1.2));
        p.drawLine(QPointF(x, 13), QPointF(x, 31));
        p.setPen(QPen(QColor(0xd8, 0xb8, 0xe4, 120), 1.2));
        p.drawLine(QPointF(x + 1.2, 13), QPointF(x + 1.2, 31));
    }
    p.restore();

    // The clock window: a pale recessed panel.
    QLinearGradient lcd(0, clockPanel.top(), 0, clockPanel.bottom());
    lcd.setColorAt(0, m_d.panelTop);
    lcd.setColorAt(1, m_d.panelBottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(lcd);
    p.drawRoundedRect(QRectF(clockPanel).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(QPen(QColor(0xd9, 0xbd, 0xe6, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(clockPanel).adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);

    // The button column sits in a shallow groove.
    const QRectF groove = QRectF(buttonsBounds()).adjusted(-5, -5, 5, 5);
    p.setPen(QPen(QColor(0x2a, 0x11, 0x34, 140), 1));
    p.setBrush(QColor(0x36, 0x19, 0x44, 90));
    p.drawRoundedRect(groove.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);

    // The text area lies in a sunken well.
    const QRectF well = QRectF(textArea).adjusted(-4, -4, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(m_d.well);
    p.drawRoundedRect(well, 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x1c, 0x0a, 0x24));
    p.drawLine(textArea.left() - 2, textArea.top() - 2, textArea.right() + 1, textArea.top() - 2);
    p.drawLine(textArea.left() - 2, textArea.top() - 2, textArea.left() - 2, textArea.bottom() + 1);
    p.setPen(QColor(0xa9, 0x80, 0xba));
    p.drawLine(textArea.left() - 1, textArea.bottom() + 2, textArea.right() + 2,
               textArea.bottom() + 2);
    p.drawLine(textArea.right() + 2, textArea.top() - 1, textArea.right() + 2,
               textArea.bottom() + 2);
    p.end();

    // A dark edge and a light rim just inside the outline, pixel by pixel, so that no
    // pixel of the outline is blended toward white.
    const QImage mask = shapeOf(shape, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(mask, x, y))
                continue;
            const int ring = ringOf(mask, x, y, 2);
            if (ring == 1)
                image.setPixel(x, y, edge.rgb());
            else if (ring == 2)
                image.setPixel(x, y, m_d.rim.rgb());
        }
    }
    return image;
}

void SkinArt::paintButton(QPainter &p, const QRect &rect, SkinButtonId id, Look look) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, rect.top(), 0, rect.bottom());
    QColor border;
    QColor glyph = m_d.ink;
    QPointF shift(0, 0);
    switch (look) {
    case Look::Normal:
        fill.setColorAt(0, m_d.buttonTop);
        fill.setColorAt(1, m_d.buttonBottom);
        border = m_d.edge;
        break;
    case Look::Hover:
        fill.setColorAt(0, m_d.hoverTop);
        fill.setColorAt(1, m_d.hoverBottom);
        border = m_d.hoverBorder;
        glyph = m_d.hoverInk.isValid() ? m_d.hoverInk : m_d.ink.lighter(106);
        break;
    case Look::Pressed:
        fill.setColorAt(0, m_d.pressedTop);
        fill.setColorAt(1, m_d.pressedBottom);
        border = m_d.pressedBorder.isValid() ? m_d.pressedBorder : m_d.edge.darker(150);
        glyph = m_d.pressedInk.isValid() ? m_d.pressedInk : m_d.ink.darker(110);
        shift = QPointF(1, 1);
        break;
    }
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(face, 6, 6);
    if (look != Look::Pressed) {
        // Light along the top edge of a raised face.
        p.setPen(QPen(QColor(255, 255, 255, look == Look::Hover ? 110 : 70), 1));
        p.drawLine(QPointF(rect.left() + 6, rect.top() + 1.5),
                   QPointF(rect.right() - 5, rect.top() + 1.5));
    } else {
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.drawLine(QPointF(rect.left() + 5, rect.top() + 1.5),
                   QPointF(rect.right() - 4, rect.top() + 1.5));
    }
    const QRectF box(rect.center().x() - 7.5, rect.center().y() - 7.5, 16, 16);
    drawGlyph(p, id, box.translated(shift), glyph);
    p.restore();
}

void SkinArt::keyOutsideAndText(QImage &image) const
{
    const int width = m_d.width;
    const int height = m_d.height;
    const QRect &textArea = m_d.textArea;
    const QImage mask = shapeOf(outline(), width, height);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool window = inside(mask, x, y) && !textArea.contains(x, y);
            if (!window)
                row[x] = white;
            else if (row[x] == white)
                row[x] = qRgb(254, 254, 254);
        }
    }
}

QImage SkinArt::mainPicture() const
{
    // Works on a copy, because buttonPicture() needs the background without buttons.
    QImage image = m_background.copy();
    QPainter p(&image);
    for (int i = 0; i < skinButtonCount; ++i)
        paintButton(p, buttonRect(SkinButtonId(i)), SkinButtonId(i), Look::Normal);
    p.end();
    // Comes last so that white pixels painted by the buttons are corrected too, and after the
    // painter has ended because it writes to the rows directly.
    keyOutsideAndText(image);
    return image;
}

QImage SkinArt::buttonPicture(SkinButtonId id, Look look) const
{
    const QRect rect = buttonRect(id);
    QImage image = m_background.copy(rect);
    QPainter p(&image);
    // Moves the button's place in the skin to the corner of the small picture, so the same
    // rectangle serves here and in mainPicture(). Around the rounded corners the copied groove
    // stays visible.
    p.translate(-rect.topLeft());
    paintButton(p, rect, id, look);
    return image;
}

QImage SkinArt::preview() const
{
    const QRect &textArea = m_d.textArea;
    QImage desk(m_d.width + 40, m_d.height + 40, QImage::Format_RGB32);
    QPainter p(&desk);
    QLinearGradient back(0, 0, 0, desk.height());
    back.setColorAt(0, m_d.desk);
    back.setColorAt(1, m_d.deskLow.isValid() ? m_d.deskLow : m_d.desk.darker(170));
    p.fillRect(desk.rect(), back);
    p.translate(20, 20);
    p.fillRect(textArea, QColor(0xff, 0xfe, 0xf7));
    p.setPen(QColor(0x9a, 0x9a, 0xa8));
    for (int y = textArea.top() + 22; y < textArea.bottom() - 10; y += 18)
        p.drawLine(textArea.left() + 12, y, textArea.right() - 12 - (y * 37) % 90, y);
    QImage frame = mainPicture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                row[x] = 0;
        }
    }
    p.drawImage(0, 0, frame);
    p.setPen(QColor(0x20, 0x20, 0x20));
    QFont clock(QStringLiteral("DejaVu Sans"));
    clock.setPixelSize(10);
    p.setFont(clock);
    p.drawText(QRect(m_d.clockLabel, QSize(49, 17)), Qt::AlignCenter, QStringLiteral("12:34:56"));
    p.end();
    return desk.scaled(230, 220, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
