#pragma once

#include <QString>
#include <QStringList>

// A spelling engine with its dictionaries loaded. A word is correct when any of its
// dictionaries knows it. Used on the user-interface thread only.
class SpellEngine
{
public:
    virtual ~SpellEngine() = default;
    virtual bool isCorrect(const QString &word) const = 0;
    // The corrections the dictionaries offer for a word, best first, at most `max`.
    virtual QStringList suggest(const QString &word, int max) const = 0;
};
