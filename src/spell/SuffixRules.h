#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The suffix rules of a Hunspell affix file (.aff), when the file uses nothing else that
// changes which words are correct: one-letter flags, suffixes without prefixes, compounds,
// continuation classes, forbidden or case-keeping words, input conversions or other break
// points than the hyphen. Dictionaries such as Debian's Russian one need no more; for any
// other the full engine is used.
class SuffixRules
{
public:
    struct Rule
    {
        char16_t flag;
        QString strip; // taken off the stem's end
        QString add;   // put on in its place
        // One entry a letter of the stem's end: the letters allowed there (any when empty),
        // or with `negated` those not allowed.
        struct Position
        {
            QString letters;
            bool negated = false;
        };
        std::vector<Position> condition;

        bool fits(QStringView stem) const;
    };

    // Null when the file cannot be read, is not UTF-8 or uses more than suffixes.
    static std::optional<SuffixRules> read(const QString &affPath);

    const std::vector<Rule> &rules() const { return m_rules; }
    // The rules whose added ending is `ending`.
    const std::vector<int> *endingIn(QStringView ending) const;
    qsizetype longestEnding() const { return m_longestEnding; }

private:
    bool parse(const QList<QByteArray> &lines);

    std::vector<Rule> m_rules;
    QHash<QString, std::vector<int>> m_byEnding;
    qsizetype m_longestEnding = 0;
};
