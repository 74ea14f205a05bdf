#pragma once

#include <QString>

class QTextDocument;

// Puts a correction in place of a misspelt word as one undo step. Only the letters that
// differ are replaced, so the word keeps its formatting, also a format that changes
// inside it; letters put in take the format of the letter before them.
namespace SpellReplace {

// False, changing nothing, when the text at [start, start + length) is no longer `word`.
bool replace(QTextDocument *document, int start, const QString &word, const QString &correction);

} // namespace SpellReplace
