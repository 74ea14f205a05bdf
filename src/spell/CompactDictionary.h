#pragma once

#include "spell/SuffixRules.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The "is this word right" part of a Hunspell dictionary in a fifth of Hunspell's memory:
// the stems sorted in one block, each with its suffix flags, and the affix file's suffix
// rules. A word is looked up as Hunspell looks it up (its case forms, then the halves of
// a hyphenated word); whatever Hunspell treats in ways this does not follow (words all in
// capitals, digits, apostrophes, very long words) is left to Hunspell as `Unsure`.
class CompactDictionary
{
public:
    enum class Verdict { Right, Wrong, Unsure };

    // Null when the files cannot be read or use more of Hunspell than this follows.
    static std::unique_ptr<CompactDictionary> load(const QString &aff, const QString &dic);

    Verdict check(QStringView word) const;
    // Whether the word is one of the dictionary's forms, exactly as written.
    bool hasForm(QStringView form) const;
    const SuffixRules &rules() const { return m_rules; }

private:
    struct Stem
    {
        quint32 offset;
        quint16 length;
        quint16 flags; // index into m_flagSets
    };
    explicit CompactDictionary(SuffixRules rules) : m_rules(std::move(rules)) {}
    bool readStems(const QString &dic);
    QStringView text(const Stem &s) const { return QStringView(m_text).mid(s.offset, s.length); }
    // The flags of the stem; null when it is not in the dictionary.
    const QString *flagsOf(QStringView stem) const;
    Verdict checkPart(QStringView word, int depth) const;

    SuffixRules m_rules;
    QString m_text;
    std::vector<Stem> m_stems;
    std::vector<QString> m_flagSets;
};
