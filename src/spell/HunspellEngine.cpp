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

std::unique_ptr<HunspellEngine> HunspellEngine::load(const QList<DictionaryFiles::Pair> &pairs)
{
    std::unique_ptr<HunspellEngine> engine(new HunspellEngine);
    for (const DictionaryFiles::Pair &pair : pairs) {
        auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(pair.aff).constData(),
                                                   QFile::encodeName(pair.dic).constData());
        // A dictionary in a single-byte encoding would need every word converted; Debian's
        // are UTF-8.
        if (QString::fromLatin1(hunspell->get_dict_encoding())
                .compare(u"UTF-8", Qt::CaseInsensitive) != 0)
            continue;
        engine->m_dictionaries.push_back(
            {DictionaryFiles::cyrillic(pair.language), std::move(hunspell)});
    }
    if (engine->m_dictionaries.empty())
        return nullptr;
    return engine;
}

std::vector<Hunspell *> HunspellEngine::order(const QString &word, bool onlyOwn) const
{
    const bool cyrillic = hasCyrillic(word);
    std::vector<Hunspell *> ordered;
    for (const Dictionary &d : m_dictionaries) {
        if (d.cyrillic == cyrillic)
            ordered.push_back(d.hunspell.get());
    }
    if (!onlyOwn || ordered.empty()) {
        for (const Dictionary &d : m_dictionaries) {
            if (d.cyrillic != cyrillic)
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
