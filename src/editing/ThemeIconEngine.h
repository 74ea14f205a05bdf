#pragma once

#include <QIconEngine>

#include <optional>

// An icon that asks the desktop's icon theme for its name only when it is first drawn,
// and falls back to a picture of the program's own. Looking a name up reads the theme's
// index files, which would otherwise be done for every menu picture before the first
// window shows.
class ThemeIconEngine : public QIconEngine
{
public:
    ThemeIconEngine(const QString &name, const QIcon &fallback);

    static QIcon icon(const QString &name, const QIcon &fallback);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QString iconName() override;
    QIconEngine *clone() const override;

private:
    const QIcon &resolved();

    QString m_name;
    QIcon m_fallback;
    std::optional<QIcon> m_resolved;
};
