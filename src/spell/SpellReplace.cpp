/*
 * Checks that the word still stands where it was found, then trims the beginning and the end it
 * shares with the correction and exchanges what is left between them.
 */
#include "spell/SpellReplace.h"

#include <QTextCursor>
#include <QTextDocument>

bool SpellReplace::replace(QTextDocument *document, int start, const QString &word,
                           const QString &correction)
{
    const int end = start + int(word.size());
    // The character count includes the separator that closes the last paragraph, so text ends one
    // position earlier.
    if (start < 0 || end > document->characterCount() - 1)
        return false;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    if (cursor.selectedText() != word)
        return false;
    qsizetype head = 0;
    const qsizetype shorter = qMin(word.size(), correction.size());
    while (head < shorter && word[head] == correction[head])
        ++head;
    qsizetype tail = 0;
    // Stopping at shorter - head keeps the two ends from overlapping. For "leter" and "letter"
    // head is 3 and tail 2, so nothing is removed and one "t" goes in.
    while (tail < shorter - head &&
           word[word.size() - 1 - tail] == correction[correction.size() - 1 - tail])
        ++tail;
    const QString inserted = correction.mid(head, correction.size() - head - tail);
    cursor.setPosition(start + int(head));
    cursor.setPosition(end - int(tail), QTextCursor::KeepAnchor);
    // New letters at the very start take the format of the first letter of the word.
    QTextCursor formatAt(document);
    // charFormat() describes the character before the cursor, hence start + 1 for the first
    // letter.
    formatAt.setPosition(head > 0 ? start + int(head) : start + 1);
    const QTextCharFormat format = formatAt.charFormat();
    cursor.beginEditBlock();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    if (!inserted.isEmpty())
        cursor.insertText(inserted, format);
    cursor.endEditBlock();
    return true;
}
