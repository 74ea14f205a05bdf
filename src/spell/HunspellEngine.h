#pragma once

#include "spell/CompactDictionary.h"
#include "spell/DictionaryFiles.h"
#include "spell/SpellEngine.h"

#include <memory>
#include <vector>

class Hunspell;

// The spelling engine on Hunspell with the system's dictionaries (UTF-8 ones, as Debian
// ships them). A word is asked of the dictionary of its alphabet first. Only the Russian
// dictionary is read at once; another (English, a third of the memory) is read the first
// time a word of its alphabet is asked about, so a page of Russian text never holds it.
// Where a dictionary allows, words are checked with its compact form, and Hunspell itself
// (several times the memory) is read only for corrections and the words the compact form
// leaves to it. PLUMKA_SPELL_FULL=1 checks with Hunspell alone (benchmarks).
class HunspellEngine : public SpellEngine
{
public:
    // Reads the Russian dictionary (or, without one, the others): a tenth of a second or
    // more, so it is run off the user-interface thread. Null when none could be read.
    static std::unique_ptr<HunspellEngine> load(const QList<DictionaryFiles::Pair> &pairs);
    ~HunspellEngine() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word, int max) const override;
    // The languages whose dictionary is in memory.
    QStringList loadedLanguages() const;

private:
    struct Dictionary
    {
        DictionaryFiles::Pair pair;
        bool cyrillic;
        std::unique_ptr<CompactDictionary> compact; // null until read or where unsupported
        std::unique_ptr<Hunspell> hunspell;         // null until needed
        bool failed = false;                        // could not be used
    };
    HunspellEngine() = default;
    // Reads what checks words with the dictionary (its compact form, else Hunspell) if it
    // is not read yet; false when the dictionary cannot be used.
    static bool read(Dictionary &d);
    // Reads Hunspell with the dictionary if it is not read yet.
    static Hunspell *full(Dictionary &d);
    static bool isCorrect(Dictionary &d, const QString &word, const std::string &utf8);
    // The dictionaries in the order to ask them about the word; with `onlyOwn`, those of
    // the word's alphabet only (an English dictionary has nothing to offer a Russian word).
    std::vector<Dictionary *> order(const QString &word, bool onlyOwn) const;

    mutable std::vector<Dictionary> m_dictionaries;
};
