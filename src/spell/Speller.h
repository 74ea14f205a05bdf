#pragma once

#include "spell/PersonalDictionary.h"
#include "spell/SpellEngine.h"

#include <QHash>
#include <memory>

// The spelling check's answers: the engine's dictionaries and the user's own, with each
// word's verdict remembered, as a page repeats its words and a pass meets them again.
// Until an engine is set, no word is misspelt.
class Speller
{
public:
    explicit Speller(const QString &personalPath = {});

    void setEngine(std::unique_ptr<SpellEngine> engine);
    bool ready() const { return m_engine != nullptr; }

    bool isMisspelt(const QString &word);
    // At most `max` corrections, none that the checker itself would reject.
    QStringList suggestions(const QString &word, int max = 5) const;
    // The word is correct from now on, in every page; false when the file was not written.
    bool addToPersonal(const QString &word, QString *error = nullptr);
    const PersonalDictionary &personal() const { return m_personal; }

private:
    std::unique_ptr<SpellEngine> m_engine;
    PersonalDictionary m_personal;
    QHash<QString, bool> m_verdicts;
};
