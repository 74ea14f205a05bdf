#include "platform/NativePixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

qreal ratioOf(const QWindow *window)
{
    const qreal ratio = window ? window->devicePixelRatio() : 1.0;
    return ratio > 0 ? ratio : 1.0;
}

// The screen whose device-pixel area holds the point; the window's own when none does.
const QScreen *screenAtNative(const QPoint &native, const QWindow *window, qreal ratio)
{
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect logical = s->geometry();
        if (QRect(logical.topLeft(), logical.size() * ratio).contains(native))
            return s;
    }
    return window ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

QPoint NativePixels::toLogical(const QPoint &native, const QWindow *window)
{
    const qreal ratio = ratioOf(window);
    const QScreen *s = screenAtNative(native, window, ratio);
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    const QPointF scaled = QPointF(native - origin) / ratio;
    return origin + QPoint(qRound(scaled.x()), qRound(scaled.y()));
}

QRect NativePixels::toNative(const QRect &logical, const QWindow *window)
{
    const qreal ratio = ratioOf(window);
    const QScreen *s = window ? window->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    const QPointF from = QPointF(logical.topLeft() - origin) * ratio;
    return QRect(origin + QPoint(qRound(from.x()), qRound(from.y())),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}
