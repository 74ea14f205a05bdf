#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

// Find next and previous (F3, Shift+F3): unlike the find dialog's start button, which
// always takes the first match, these go on from where the user stands and wrap round at
// the end (or the beginning) of the page. Matching is that of FindReplace: letter case
// ignored, within one paragraph.
namespace FindNext {

struct Step
{
    // The match, selected; a null cursor when the page holds none.
    QTextCursor match;
    // The search went past the end (or, backwards, the beginning) to find it.
    bool wrapped = false;
    // The 1-based position of the match, as the find dialog shows it; 0 when none.
    int startIndex = 0;
};

// Forwards: the first match that begins at or after the end of `from`'s selection (the
// caret when nothing is selected), so a match just found or replaced is stepped over.
// Backwards: the last match that ends at or before the start of the selection.
Step step(QTextDocument *document, const QString &what, const QTextCursor &from, bool backward);

// The last match that ends at or before `before`; a null cursor when there is none.
QTextCursor findBackward(QTextDocument *document, const QString &what, int before);

// The note beside the position when the search went round the end of the page.
QString wrapNote(bool backward);

} // namespace FindNext
