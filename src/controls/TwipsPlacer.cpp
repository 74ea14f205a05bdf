#include "controls/TwipsPlacer.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QWidget>

TwipsPlacer::TwipsPlacer(double twipsPerPixel) : m_twipsPerPixel(twipsPerPixel) {}

void TwipsPlacer::setForm(QWidget *form, int widthTwips, int heightTwips)
{
    m_form = form;
    m_formTwips = QSize(widthTwips, heightTwips);
    form->setFixedSize(rect(0, 0, widthTwips, heightTwips).size());
}

void TwipsPlacer::place(QWidget *widget, int left, int top, int width, int height)
{
    m_placed.append({widget, QRect(left, top, width, height)});
    widget->setGeometry(rect(left, top, width, height));
}

void TwipsPlacer::fitToCaptions(const QList<QWidget *> &captioned, double maxScale)
{
    double scale = 1;
    for (const QWidget *w : captioned) {
        if (w->width() > 0)
            scale = qMax(scale, double(w->sizeHint().width()) / w->width());
        if (w->height() > 0)
            scale = qMax(scale, double(w->fontMetrics().height()) / w->height());
    }
    scale = qMin(scale, maxScale);
    if (scale == 1)
        return;
    m_twipsPerPixel /= scale;
    applyAll();
}

QFont TwipsPlacer::formFont(const QFont &font)
{
    QFont form = font;
    form.setPointSizeF(qMax(8.25, QApplication::font().pointSizeF()));
    return form;
}

void TwipsPlacer::applyAll()
{
    if (m_form)
        m_form->setFixedSize(rect(0, 0, m_formTwips.width(), m_formTwips.height()).size());
    for (const auto &[widget, twips] : std::as_const(m_placed))
        widget->setGeometry(rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

QList<QWidget *> TwipsPlacer::placed() const
{
    QList<QWidget *> list;
    for (const auto &entry : m_placed)
        list.append(entry.first);
    return list;
}

QRect TwipsPlacer::rect(int left, int top, int width, int height) const
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

int TwipsPlacer::pixels(int twips) const
{
    return Twips::toPixels(twips, m_twipsPerPixel);
}
