#include "spell/HunspellEngine.h"

#include <hunspell/hunspell.hxx>

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// One Cyrillic letter is enough, so a word of mixed scripts counts as Cyrillic.
bool hasCyrillic(const QString &word)
{
    for (QChar c : word) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

// Hunspell alone, as before the compact form, for benchmarks to compare.
bool fullOnly()
{
    static const bool full = qEnvironmentVariableIntValue("PLUMKA_SPELL_FULL") == 1;
    return full;
}

} // namespace

// Defined where hunspell.hxx is included, since deleting the Hunspell objects needs the complete
// class.
HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::read(Dictionary &d)
{
    if (d.compact || d.hunspell || d.failed)
        return !d.failed;
    if (!QFile::exists(d.pair.aff) || !QFile::exists(d.pair.dic)) {
        d.failed = true;
        return false;
    }
    if (!fullOnly())
        d.compact = CompactDictionary::load(d.pair.aff, d.pair.dic);
    return d.compact || full(d);
}

Hunspell *HunspellEngine::full(Dictionary &d)
{
    if (d.hunspell || d.failed)
        return d.hunspell.get();
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(d.pair.aff).constData(),
                                               QFile::encodeName(d.pair.dic).constData());
    // A dictionary in a single-byte encoding would need every word converted; Debian's
    // are UTF-8.
    d.failed = QString::fromLatin1(hunspell->get_dict_encoding())
                   .compare(u"UTF-8", Qt::CaseInsensitive) != 0;
    if (!d.failed)
        d.hunspell = std::move(hunspell);
    return d.hunspell.get();
}

std::unique_ptr<HunspellEngine> HunspellEngine::load(const QList<DictionaryFiles::Pair> &pairs)
{
    std::unique_ptr<HunspellEngine> engine(new HunspellEngine);
    for (const DictionaryFiles::Pair &pair : pairs)
        engine->m_dictionaries.push_back(
            {pair, DictionaryFiles::cyrillic(pair.language), nullptr, nullptr});
    bool any = false;
    for (Dictionary &d : engine->m_dictionaries)
        any = (d.cyrillic && read(d)) || any;
    // Without a Cyrillic one, the others are all there is to check with.
    for (Dictionary &d : engine->m_dictionaries)
        any = (!any && read(d)) || any;
    if (!any)
        return nullptr;
#ifdef __GLIBC__
    // Reading leaves megabytes of freed lines and tables in the reading thread's arena.
    if (!fullOnly())
        malloc_trim(0);
#endif
    return engine;
}

QStringList HunspellEngine::loadedLanguages() const
{
    QStringList languages;
    for (const Dictionary &d : m_dictionaries)
        if (d.compact || d.hunspell)
            languages.append(d.pair.language);
    return languages;
}

std::vector<HunspellEngine::Dictionary *> HunspellEngine::order(const QString &word,
                                                                 bool onlyOwn) const
{
    const bool cyrillic = hasCyrillic(word);
    std::vector<Dictionary *> ordered;
    // The word's own alphabet's dictionaries are read when first needed; the others only
    // stand in when they are in memory already or nothing else is there.
    for (Dictionary &d : m_dictionaries) {
        if (d.cyrillic == cyrillic && read(d))
            ordered.push_back(&d);
    }
    if (!onlyOwn || ordered.empty()) {
        const bool none = ordered.empty();
        for (Dictionary &d : m_dictionaries) {
            if (d.cyrillic != cyrillic && (d.compact || d.hunspell || (none && read(d))))
                ordered.push_back(&d);
        }
    }
    return ordered;
}

bool HunspellEngine::isCorrect(Dictionary &d, const QString &word, const std::string &utf8)
{
    const CompactDictionary::Verdict verdict =
        d.compact ? d.compact->check(word) : CompactDictionary::Verdict::Unsure;
    if (verdict != CompactDictionary::Verdict::Unsure)
        return verdict == CompactDictionary::Verdict::Right;
    Hunspell *h = full(d);
    return h && h->spell(utf8);
}

bool HunspellEngine::isCorrect(const QString &word) const
{
    const std::string utf8 = word.toStdString();
    for (Dictionary *d : order(word, false)) {
        if (isCorrect(*d, word, utf8))
            return true;
    }
    return false;
}

QStringList HunspellEngine::suggest(const QString &word, int max) const
{
    QStringList out;
    const std::string utf8 = word.toStdString();
    for (Dictionary *d : order(word, true)) {
        Hunspell *h = full(*d);
        if (!h)
            continue;
        for (const std::string &s : h->suggest(utf8)) {
            const QString suggestion = QString::fromStdString(s);
            if (!out.contains(suggestion))
                out.append(suggestion);
            if (out.size() >= max)
                return out;
        }
    }
    return out;
}
