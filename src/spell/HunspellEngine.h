#pragma once

#include "spell/DictionaryFiles.h"
#include "spell/SpellEngine.h"

#include <memory>
#include <vector>

class Hunspell;

// The spelling engine on Hunspell with the system's dictionaries (UTF-8 ones, as Debian
// ships them). A word is asked of the dictionary of its alphabet first.
class HunspellEngine : public SpellEngine
{
public:
    // Reads the dictionaries: a tenth of a second or more, so it is run off the
    // user-interface thread. Null when none could be read.
    static std::unique_ptr<HunspellEngine> load(const QList<DictionaryFiles::Pair> &pairs);
    ~HunspellEngine() override;

    bool isCorrect(const QString &word) const override;
    QStringList suggest(const QString &word, int max) const override;

private:
    struct Dictionary
    {
        bool cyrillic;
        std::unique_ptr<Hunspell> hunspell;
    };
    HunspellEngine() = default;
    // The dictionaries in the order to ask them about the word; with `onlyOwn`, those of
    // the word's alphabet only (an English dictionary has nothing to offer a Russian word).
    std::vector<Hunspell *> order(const QString &word, bool onlyOwn) const;

    std::vector<Dictionary> m_dictionaries;
};
