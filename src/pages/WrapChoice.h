#pragma once

#include <QStringView>
#include <QTextOption>

// How the lines of a page wrap: at word boundaries, and anywhere inside a word longer than
// the line. Qt then looks for the end of the word on every line it breaks, so a word of
// hundreds of kilobytes takes minutes to lay out and every keystroke in it seconds; a page
// holding a word that long wraps anywhere instead. What the page holds stays the same.
class WrapChoice
{
public:
    // Longer than any line on any screen, far shorter than what slows the layout down.
    static constexpr qsizetype longWord = 2000;

    static QTextOption::WrapMode forText(QStringView text);
};
