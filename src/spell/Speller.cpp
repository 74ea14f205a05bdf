#include "spell/Speller.h"

namespace {
// Past this many remembered words the memory is started afresh.
constexpr qsizetype maxVerdicts = 200000;

// The dictionaries know the typewriter apostrophe.
QString plainApostrophes(const QString &word)
{
    QString w = word;
    w.replace(u'\u2019', u'\'').replace(u'\u02BC', u'\'');
    return w;
}
} // namespace

Speller::Speller(const QString &personalPath) : m_personal(personalPath)
{
    m_personal.load();
}

void Speller::setEngine(std::unique_ptr<SpellEngine> engine)
{
    m_engine = std::move(engine);
    m_verdicts.clear();
}

bool Speller::isMisspelt(const QString &word)
{
    if (!m_engine)
        return false;
    const auto known = m_verdicts.constFind(word);
    if (known != m_verdicts.constEnd())
        return *known;
    const bool wrong = !m_personal.contains(word) && !m_engine->isCorrect(plainApostrophes(word));
    if (m_verdicts.size() >= maxVerdicts)
        m_verdicts.clear();
    m_verdicts.insert(word, wrong);
    return wrong;
}

QStringList Speller::suggestions(const QString &word, int max) const
{
    if (!m_engine)
        return {};
    return m_engine->suggest(plainApostrophes(word), max);
}

bool Speller::addToPersonal(const QString &word, QString *error)
{
    const bool written = m_personal.add(word, error);
    // Every form the memory holds of it, capitalised or in capitals, is asked again.
    for (auto it = m_verdicts.begin(); it != m_verdicts.end();) {
        if (it.key().compare(word, Qt::CaseInsensitive) == 0)
            it = m_verdicts.erase(it);
        else
            ++it;
    }
    return written;
}
