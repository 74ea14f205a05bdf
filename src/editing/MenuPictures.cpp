/*
 * Supplies the menu pictures as small vector-like drawings made with QPainter. Each drawing is a
 * lambda run by drawn, which prepares a transparent pixmap and the common pen. Where a theme name
 * exists, the drawing is only the fallback given to ThemeIconEngine, but it is painted at once,
 * whether the theme has the icon or not.
 */
#include "editing/MenuPictures.h"

#include "editing/ThemeIconEngine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <functional>

namespace {

const QColor Ink(64, 64, 64);
const QColor Paper(255, 255, 255);
const QColor Accent(70, 110, 190);

} // namespace

QPixmap MenuPictures::drawn(const std::function<void(QPainter &)> &draw)
{
    // Without an application object the ratio is 1. At a ratio of 1.25, 13 * 1.25 = 16.25 is
    // rounded up to 17 device pixels, so no part of the edge is cut off.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(qCeil(Size * ratio), qCeil(Size * ratio));
    // Set before painting, so that the lambdas can draw in the same 13-unit coordinates at every
    // ratio.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Ink);
    draw(p);
    // Painting has to be finished before the pixmap is handed out.
    p.end();
    return pixmap;
}

QPixmap MenuPictures::exitDoor()
{
    return MenuPictures::drawn([](QPainter &p) {
        p.setBrush(QColor(180, 130, 70));
        // A one-pixel outline adds a pixel to the width and height: 6 x 12 from (1, 0) covers
        // columns 1 to 7 and rows 0 to 12, the full height of 13.
        p.drawRect(1, 0, 6, 12);
        p.setPen(QPen(QColor(190, 40, 40), 2));
        p.drawLine(5, 6, 11, 6);
        p.drawLine(9, 4, 11, 6);
        p.drawLine(9, 8, 11, 6);
    });
}

QIcon MenuPictures::copy()
{
    return ThemeIconEngine::icon(QStringLiteral("edit-copy"), drawn([](QPainter &p) {
        p.setBrush(Paper);
        p.drawRect(1, 1, 6, 8);
        p.drawRect(5, 3, 6, 8);
        p.drawLine(7, 6, 9, 6);
        p.drawLine(7, 8, 9, 8);
    }));
}

QIcon MenuPictures::cut()
{
    return ThemeIconEngine::icon(QStringLiteral("edit-cut"), drawn([](QPainter &p) {
        p.drawLine(3, 0, 7, 8);
        p.drawLine(9, 0, 5, 8);
        p.setPen(QPen(Accent, 1));
        p.drawEllipse(1, 8, 3, 3);
        p.drawEllipse(8, 8, 3, 3);
    }));
}

QIcon MenuPictures::paste()
{
    return ThemeIconEngine::icon(QStringLiteral("edit-paste"), drawn([](QPainter &p) {
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(1, 2, 8, 10);
        p.setBrush(Ink);
        p.drawRect(3, 1, 4, 2);
        p.setBrush(Paper);
        // The sheet comes last because it overlaps the board.
        p.drawRect(5, 5, 7, 7);
        p.drawLine(7, 8, 10, 8);
        p.drawLine(7, 10, 10, 10);
    }));
}

// No icon theme names the switch between the framed and the text-only window.
QIcon MenuPictures::switchMode()
{
    return drawn([](QPainter &p) {
        p.setBrush(Accent);
        p.drawRect(0, 1, 12, 10);
        p.setBrush(Paper);
        p.drawRect(3, 4, 6, 4);
    });
}

QIcon MenuPictures::settings()
{
    return ThemeIconEngine::icon(QStringLiteral("preferences-system"), drawn([](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        // The middle of 13 units. The spokes run from radius 3.5 to 5.5, 45 degrees apart, and the
        // disc of radius 4 drawn afterwards covers their inner ends.
        const QPointF centre(6.5, 6.5);
        p.setPen(QPen(Ink, 2));
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(centre + QPointF(3.5 * qCos(a), 3.5 * qSin(a)), centre + QPointF(5.5 * qCos(a), 5.5 * qSin(a)));
        }
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(160, 160, 160));
        p.drawEllipse(centre, 4, 4);
        p.setBrush(Paper);
        p.drawEllipse(centre, 1.5, 1.5);
    }));
}

// Nor the hiding to the notification area: an arrow down onto the panel.
QIcon MenuPictures::tray()
{
    return drawn([](QPainter &p) {
        p.setBrush(Accent);
        p.drawRect(0, 10, 12, 2);
        p.setBrush(Ink);
        p.drawRect(5, 1, 2, 4);
        QPainterPath arrow;
        arrow.moveTo(2, 5);
        arrow.lineTo(10, 5);
        // The tip at row 9 stays just above the bar, which starts at row 10.
        arrow.lineTo(6, 9);
        arrow.closeSubpath();
        p.drawPath(arrow);
    });
}

QIcon MenuPictures::exit()
{
    return ThemeIconEngine::icon(QStringLiteral("application-exit"), QIcon(exitDoor()));
}
