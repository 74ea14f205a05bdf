#include "spell/HunspellEngine.h"

#include <hunspell/hunspell.hxx>

#include <QFile>

namespace {

bool hasCyrillic(const QString &word)
{
    for (QChar c : word) {
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    }
    return false;
}

} // namespace

HunspellEngine::~HunspellEngine() = default;

bool HunspellEngine::read(Dictionary &d)
{
    if (d.hunspell || d.failed)
        return !d.failed;
    if (!QFile::exists(d.pair.aff) || !QFile::exists(d.pair.dic)) {
        d.failed = true;
        return false;
    }
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(d.pair.aff).constData(),
                                               QFile::encodeName(d.pair.dic).constData());
    // A dictionary in a single-byte encoding would need every word converted; Debian's
    // are UTF-8.
    d.failed = QString::fromLatin1(hunspell->get_dict_encoding())
                   .compare(u"UTF-8", Qt::CaseInsensitive) != 0;
    if (!d.failed)
        d.hunspell = std::move(hunspell);
    return !d.failed;
}

std::unique_ptr<HunspellEngine> HunspellEngine::load(const QList<DictionaryFiles::Pair> &pairs)
{
    std::unique_ptr<HunspellEngine> engine(new HunspellEngine);
    for (const DictionaryFiles::Pair &pair : pairs)
        engine->m_dictionaries.push_back({pair, DictionaryFiles::cyrillic(pair.language), nullptr});
    bool any = false;
    for (Dictionary &d : engine->m_dictionaries)
        any = (d.cyrillic && read(d)) || any;
    // Without a Cyrillic one, the others are all there is to check with.
    for (Dictionary &d : engine->m_dictionaries)
        any = (!any && read(d)) || any;
    if (!any)
        return nullptr;
    return engine;
}

QStringList HunspellEngine::loadedLanguages() const
{
    QStringList languages;
    for (const Dictionary &d : m_dictionaries)
        if (d.hunspell)
            languages.append(d.pair.language);
    return languages;
}

std::vector<Hunspell *> HunspellEngine::order(const QString &word, bool onlyOwn) const
{
    const bool cyrillic = hasCyrillic(word);
    std::vector<Hunspell *> ordered;
    // The word's own alphabet's dictionaries are read when first needed; the others only
    // stand in when they are in memory already or nothing else is there.
    for (Dictionary &d : m_dictionaries) {
        if (d.cyrillic == cyrillic && read(d))
            ordered.push_back(d.hunspell.get());
    }
    if (!onlyOwn || ordered.empty()) {
        const bool none = ordered.empty();
        for (Dictionary &d : m_dictionaries) {
            if (d.cyrillic != cyrillic && (d.hunspell || (none && read(d))))
                ordered.push_back(d.hunspell.get());
        }
    }
    return ordered;
}

bool HunspellEngine::isCorrect(const QString &word) const
{
    const std::string utf8 = word.toStdString();
    for (Hunspell *h : order(word, false)) {
        if (h->spell(utf8))
            return true;
    }
    return false;
}

QStringList HunspellEngine::suggest(const QString &word, int max) const
{
    QStringList out;
    const std::string utf8 = word.toStdString();
    for (Hunspell *h : order(word, true)) {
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
