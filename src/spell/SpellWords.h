#pragma once

#include <QList>
#include <QStringView>

// Which pieces of a text are words for the spelling check. A word is a run of letters,
// joined across an apostrophe or a hyphen that stands between two letters ("don't",
// "кто-то"). Left alone: runs touching a digit or an underscore ("mp3", "5-й"), words of
// one letter, words all in capitals (abbreviations), and whatever stands in a web address,
// an e-mail address or a file path (a stretch without blanks holding "://", "www.", "@",
// a slash or a dot between letters).
namespace SpellWords {

struct Span
{
    int start = -1;
    int length = 0;
    bool isValid() const { return start >= 0; }
    bool operator==(const Span &) const = default;
};

// The words of `text`, in order.
QList<Span> find(QStringView text);
// The word at `position` (on one of its characters or just after its last); none when the
// position is in no word or in one that is left alone.
Span at(QStringView text, int position);

} // namespace SpellWords
