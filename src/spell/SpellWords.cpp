/*
 * Cuts a text at blanks into stretches, drops those that look like addresses and splits the others
 * into words, of which the checkable ones are returned. Searching a whole text and asking for the
 * word at one position share the same splitting, so both agree on where a word begins and ends.
 */
#include "spell/SpellWords.h"

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp ||
           c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC';
}

bool isHyphen(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

bool isWordChar(QChar c)
{
    // Digits and underscores belong to the run so that checkable() can refuse it whole: "mp3" is
    // left alone instead of being checked as "mp". Marks keep a combining accent with its letter.
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// A stretch between blanks that names a place rather than holding words.
bool isAddress(QStringView chunk)
{
    if (chunk.contains(u"://") || chunk.startsWith(u"www.", Qt::CaseInsensitive) ||
        chunk.contains(u'@') || chunk.contains(u'/') || chunk.contains(u'\\'))
        return true;
    // The dot needs a neighbour on both sides: "site.ru" and "3.14" match, the full stop in "end."
    // does not. The bounds keep both neighbours inside the stretch.
    for (qsizetype i = 1; i + 1 < chunk.size(); ++i) {
        if (chunk[i] == u'.' && chunk[i - 1].isLetterOrNumber() && chunk[i + 1].isLetterOrNumber())
            return true;
    }
    return false;
}

bool checkable(QStringView word)
{
    if (word.size() < 2)
        return false;
    // One small letter is enough: "iPhone" is checked, "USA" is not. Letters of a script without
    // case are not small either, so words made of them are left out.
    bool lower = false;
    for (QChar c : word) {
        if (c.isDigit() || c.isNumber() || c == u'_')
            return false;
        if (c.isLower())
            lower = true;
    }
    return lower;
}

// The words of one stretch without blanks, shifted by `offset`.
void wordsOfChunk(QStringView text, qsizetype from, qsizetype to, QList<SpellWords::Span> *out)
{
    if (isAddress(text.sliced(from, to - from)))
        return;
    qsizetype i = from;
    while (i < to) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < to) {
            if (isWordChar(text[i])) {
                ++i;
            } else if ((isApostrophe(text[i]) || isHyphen(text[i])) && i + 1 < to &&
                       isWordChar(text[i + 1])) {
                // Steps over the joiner and the letter just tested after it. In "don't" the index
                // goes from 3 to 5; in "well-" nothing follows the hyphen, so the word ends before
                // it.
                i += 2;
            } else {
                break;
            }
        }
        const QStringView word = text.sliced(start, i - start);
        if (checkable(word))
            out->append({int(start), int(word.size())});
    }
}

} // namespace

QList<SpellWords::Span> SpellWords::find(QStringView text)
{
    QList<Span> words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isBlank(text[i]))
            ++i;
        if (i > start)
            wordsOfChunk(text, start, i, &words);
    }
    return words;
}

SpellWords::Span SpellWords::at(QStringView text, int position)
{
    if (position < 0 || position > text.size())
        return {};
    // Widening to the blanks on both sides gives the whole stretch, which the address test needs.
    // Between two blanks the stretch is empty and yields no word.
    qsizetype from = position;
    while (from > 0 && !isBlank(text[from - 1]))
        --from;
    qsizetype to = position;
    while (to < text.size() && !isBlank(text[to]))
        ++to;
    QList<Span> words;
    wordsOfChunk(text, from, to, &words);
    for (const Span &w : std::as_const(words)) {
        // The end counts as inside, so in "one,two" position 3 gives "one" and 4 gives "two". At
        // least one character parts neighbouring words, so no position fits two of them.
        if (position >= w.start && position <= w.start + w.length)
            return w;
    }
    return {};
}
