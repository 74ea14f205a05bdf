/*
 * Puts off the theme lookup behind an icon until something asks for it. The drawing, size and name
 * calls go through resolved, which looks the name up once, keeps the result in m_resolved and
 * leaves the rest to that icon.
 */
#include "editing/ThemeIconEngine.h"

#include <QPainter>

ThemeIconEngine::ThemeIconEngine(const QString &name, const QIcon &fallback)
    : m_name(name), m_fallback(fallback)
{
}

QIcon ThemeIconEngine::icon(const QString &name, const QIcon &fallback)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new ThemeIconEngine(name, fallback));
}

const QIcon &ThemeIconEngine::resolved()
{
    // The result is kept for good, fallback included, so a later change of theme does not lead to
    // a new lookup here.
    if (!m_resolved)
        m_resolved = QIcon::fromTheme(m_name, m_fallback);
    return *m_resolved;
}

void ThemeIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                            QIcon::State state)
{
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap ThemeIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().pixmap(size, mode, state);
}

QPixmap ThemeIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                      qreal scale)
{
    return resolved().pixmap(size, scale, mode, state);
}

QSize ThemeIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return resolved().actualSize(size, mode, state);
}

QList<QSize> ThemeIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return resolved().availableSizes(mode, state);
}

QString ThemeIconEngine::key() const
{
    return QStringLiteral("ThemeIconEngine");
}

QString ThemeIconEngine::iconName()
{
    return resolved().name();
}

QIconEngine *ThemeIconEngine::clone() const
{
    auto *copy = new ThemeIconEngine(m_name, m_fallback);
    // A lookup already made is passed on; otherwise the copy makes its own when first asked.
    copy->m_resolved = m_resolved;
    return copy;
}
