#pragma once

#include <QString>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

// Find and replace on a page. Matching ignores letter case and word boundaries and stays
// within one paragraph. Positions are 0-based indexes into the plain text, where a line
// break counts as one character.
class FindReplace
{
public:
    // What one press of the start button did.
    struct Press
    {
        // The 1-based position of the match (the one just replaced, if any); 0 when none.
        int startIndex = 0;
        // Matches replaced by this press.
        int replaced = 0;
        // What the text control should select afterwards: the match found, the caret after
        // the replacement, or a null cursor to leave the control's cursor where it is.
        QTextCursor selection;
    };

    // The first match of `what` at or after `from`, selected; a null cursor when there is
    // none or `what` is empty.
    static QTextCursor Find(QTextDocument *document, const QString &what, int from = 0);

    // Every press searches from the start of the text: it selects the first match, or
    // replaces it when `replace` is set, or replaces all matches when `replaceAll` is set.
    static Press press(QTextDocument *document, const QString &what, const QString &with, bool replace,
                       bool replaceAll);

    // Replaces every match from left to right, searching on after each inserted
    // replacement, so a replacement that holds the search text is not searched again.
    // The whole change is one undo step. Returns the number of replacements.
    static int replaceAll(QTextDocument *document, const QString &what, const QString &with);

    static int textLength(const QTextDocument *document);

    // "Текущая позиция: N из M", or "Текст не найден" when startIndex is 0.
    static QString statusText(int startIndex, int textLength);

private:
    // One replacement of the span [start, end) by `text`. A span within one run of equal
    // format has the run's start and format; runStart is -1 for a span across runs.
    struct Edit
    {
        int start = 0;
        int end = 0;
        QString text;
        QTextCharFormat format;
        int runStart = -1;
        int matches = 1;
    };
    static QList<Edit> replaceAllEdits(QTextDocument *document, const QString &what, const QString &with);
};
