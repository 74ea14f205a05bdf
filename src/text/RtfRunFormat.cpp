#include "text/RtfRunFormat.h"

#include "platform/Twips.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace {

// Tries the format's point size, its pixel size, then the default font's two sizes in the same
// order, ending at 12. Pixels count as 96 to the inch, so 16 pixels give 12 points.
double pointSize(const QTextCharFormat &format, const QFont &defaultFont)
{
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0)
        return format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0;
    // QFont reports -1 for whichever unit its size was not set in, hence the positive checks here
    // and below.
    if (defaultFont.pointSizeF() > 0)
        return defaultFont.pointSizeF();
    if (defaultFont.pixelSize() > 0)
        return defaultFont.pixelSize() * 72.0 / 96.0;
    return 12;
}

// An invalid colour stands for no colour, whether the property is absent, the brush is empty or
// the colour is fully transparent.
QColor solidColor(const QTextCharFormat &format, QTextFormat::Property property)
{
    if (!format.hasProperty(property))
        return QColor();
    const QBrush brush = format.brushProperty(property);
    if (brush.style() == Qt::NoBrush)
        return QColor();
    const QColor c = brush.color();
    // Alpha is dropped, so a half-transparent red comes out as full red.
    return c.isValid() && c.alpha() > 0 ? QColor(c.red(), c.green(), c.blue()) : QColor();
}

// The bound is applied before rounding, which keeps a huge distance from overflowing the int.
int twips(double pixels)
{
    // Held at 22 inches, the most a paragraph distance means to a word processor.
    return qRound(qBound(-31680.0, pixels * Twips::perPixel(96), 31680.0));
}

} // namespace

RtfRunFormat RtfRunFormat::from(const QTextCharFormat &format, const QFont &defaultFont)
{
    RtfRunFormat run;
    const QStringList families = format.fontFamilies().toStringList();
    run.family = !families.isEmpty() && !families.first().isEmpty() ? families.first()
                                                                   : defaultFont.family();
    run.halfPoints = qBound(2, qRound(pointSize(format, defaultFont) * 2), 3276);
    run.bold = (format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                            : defaultFont.weight()) >= QFont::DemiBold;
    run.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                             : defaultFont.italic();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        run.underline = format.underlineStyle() != QTextCharFormat::NoUnderline &&
                        format.underlineStyle() != QTextCharFormat::SpellCheckUnderline;
    else
        run.underline = format.hasProperty(QTextFormat::FontUnderline) ? format.fontUnderline()
                                                                       : defaultFont.underline();
    run.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                : defaultFont.strikeOut();
    run.caps = format.hasProperty(QTextFormat::FontCapitalization) &&
               format.fontCapitalization() == QFont::AllUppercase;
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        run.vertical = 1;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        run.vertical = -1;
    run.foreground = solidColor(format, QTextFormat::ForegroundBrush);
    run.background = solidColor(format, QTextFormat::BackgroundBrush);
    if (format.isAnchor())
        run.href = format.anchorHref();
    return run;
}

RtfParagraphFormat RtfParagraphFormat::from(const QTextBlockFormat &format)
{
    RtfParagraphFormat para;
    const Qt::Alignment align = format.alignment();
    // Alignment is a set of flags that may also hold vertical bits, so each is tested by mask;
    // with none of these three set, the paragraph stays 'l'.
    if (align & Qt::AlignHCenter)
        para.alignment = 'c';
    else if (align & Qt::AlignJustify)
        para.alignment = 'j';
    else if (align & Qt::AlignRight)
        para.alignment = 'r';
    para.leftIndent = twips(format.leftMargin());
    para.rightIndent = twips(format.rightMargin());
    // May be negative, which gives a hanging first line.
    para.firstIndent = twips(format.textIndent());
    para.spaceBefore = twips(format.topMargin());
    para.spaceAfter = twips(format.bottomMargin());
    return para;
}
