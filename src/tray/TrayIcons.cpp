#include "tray/TrayIcons.h"

#include "tray/IconArt.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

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
    // Every window and every hide asks for the same few sizes: each is painted once and
    // kept for the whole run. Not in QPixmapCache: while that holds anything, its timer
    // wakes the idle program every 30 seconds to age the entries out.
    QPixmap picture(int side)
    {
        static QHash<quint64, QImage> painted;
        const quint64 key = quint64(m_index) << 32 | quint32(side);
        auto found = painted.constFind(key);
        if (found == painted.constEnd())
            found = painted.insert(key, IconArt::picture(m_index, side));
        return QPixmap::fromImage(*found);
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
