#include "tray/TrayIcons.h"

#include "tray/IconArt.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

namespace {

class PaintedIconEngine : public QIconEngine
{
public:
    explicit PaintedIconEngine(int index) : m_index(index) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize size = rect.size() * ratio;
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        QPixmap pixmap = picture(side);
        if (mode == QIcon::Disabled) {
            QImage grey = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < grey.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
                for (int x = 0; x < grey.width(); ++x) {
                    const int v = qGray(line[x]);
                    line[x] = qRgba(v, v, v, qAlpha(line[x]) / 2);
                }
            }
            pixmap = QPixmap::fromImage(grey);
        }
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    // The sizes a window manager gets with each window (it scales the rest itself).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {48, 48}};
    }

    QString key() const override { return QStringLiteral("plumka-painted"); }
    QIconEngine *clone() const override { return new PaintedIconEngine(m_index); }

private:
    // Every window and every hide asks for the same few sizes: each is painted once.
    QPixmap picture(int side)
    {
        const QString key = QStringLiteral("plumka-icon-%1-%2").arg(m_index).arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap::fromImage(IconArt::picture(m_index, side));
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    int m_index;
};

} // namespace

QIcon TrayIcons::icon(int index)
{
    if (index < 0 || index >= IconArt::iconCount)
        index = 0;
    return QIcon(new PaintedIconEngine(index));
}

QIcon TrayIcons::programIcon()
{
    return icon(0);
}
