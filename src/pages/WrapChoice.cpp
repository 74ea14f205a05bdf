#include "pages/WrapChoice.h"

QTextOption::WrapMode WrapChoice::forText(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        // Spaces, tabs and paragraph ends are where lines break (a hyphen may break too, but
        // a word of hyphens alone is rare enough to count as one word).
        if (c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
            c.unicode() == 0x200b) {
            run = 0;
        } else if (++run >= longWord) {
            return QTextOption::WrapAnywhere;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}
