#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

// Places a form's controls from their designed rectangles in twips. The forms were drawn
// for an 8-point font narrower than the sans-serif fonts of a Linux desktop; when a
// caption would be cut, the whole form is drawn at a larger scale, as it would be on a
// screen of higher resolution, until every caption fits.
class TwipsPlacer
{
public:
    explicit TwipsPlacer(double twipsPerPixel);

    // The form's own size; the form keeps it fixed.
    void setForm(QWidget *form, int widthTwips, int heightTwips);
    void place(QWidget *widget, int left, int top, int width, int height);
    // Grows the scale (at most `maxScale` times) until each widget's size hint fits its
    // designed width and a line of its font its designed height, then places everything
    // again: the designed twips are the least a form gets, never a clip.
    void fitToCaptions(const QList<QWidget *> &captioned, double maxScale = 3.0);
    // The forms' font: the designed 8.25 points, or the desktop's font where that is
    // larger, so that a user's large font reaches the dialogs too.
    static QFont formFont(const QFont &font);

    QList<QWidget *> placed() const;

    QRect rect(int left, int top, int width, int height) const;
    int pixels(int twips) const;
    double twipsPerPixel() const { return m_twipsPerPixel; }

private:
    void applyAll();

    double m_twipsPerPixel;
    QWidget *m_form = nullptr;
    QSize m_formTwips;
    QList<std::pair<QWidget *, QRect>> m_placed;
};
