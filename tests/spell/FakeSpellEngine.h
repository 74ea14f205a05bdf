#pragma once

#include "spell/SpellEngine.h"

#include <QHash>
#include <QSet>

// A spelling engine that knows the words it is given and offers the corrections it is told.
class FakeSpellEngine : public SpellEngine
{
public:
    FakeSpellEngine(QSet<QString> known, QHash<QString, QStringList> corrections = {})
        : m_known(std::move(known)), m_corrections(std::move(corrections))
    {
    }
    bool isCorrect(const QString &word) const override
    {
        ++asked;
        return m_known.contains(word) || m_known.contains(word.toLower());
    }
    QStringList suggest(const QString &word, int max) const override
    {
        return m_corrections.value(word).mid(0, max);
    }
    mutable int asked = 0;

private:
    QSet<QString> m_known;
    QHash<QString, QStringList> m_corrections;
};
