#include "spell/CompactDictionary.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// Past this many bytes Hunspell refuses a word by rules of its own.
constexpr qsizetype longestWord = 90;
// Hunspell gives up on a word with this many hyphens.
constexpr int mostHyphens = 10;

enum class Case { Lower, Initial, Capitals, Mixed };

// The word's case as Hunspell classes it; letters without case (and the hyphen) count
// with the capitals.
Case caseOf(QStringView word)
{
    qsizetype capitals = 0, neutral = 0;
    for (QChar c : word) {
        capitals += c.toLower() != c;
        neutral += c.toLower() == c.toUpper();
    }
    const bool first = word.front().toLower() != word.front();
    if (capitals == 0)
        return Case::Lower;
    if (capitals == 1 && first)
        return Case::Initial;
    if (capitals + neutral == word.size())
        return Case::Capitals;
    return Case::Mixed;
}

} // namespace

std::unique_ptr<CompactDictionary> CompactDictionary::load(const QString &aff, const QString &dic)
{
    std::optional<SuffixRules> rules = SuffixRules::read(aff);
    if (!rules)
        return nullptr;
    std::unique_ptr<CompactDictionary> d(new CompactDictionary(std::move(*rules)));
    if (!d->readStems(dic))
        return nullptr;
    return d;
}

bool CompactDictionary::readStems(const QString &dic)
{
    QFile file(dic);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString all = QString::fromUtf8(file.readAll());
    struct Line
    {
        QStringView word;
        QStringView flags;
    };
    std::vector<Line> lines;
    qsizetype at = all.indexOf(u'\n'); // the first line holds the count
    while (at >= 0 && at < all.size()) {
        qsizetype end = all.indexOf(u'\n', at + 1);
        if (end < 0)
            end = all.size();
        QStringView line = QStringView(all).mid(at + 1, end - at - 1);
        at = end;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Morphological fields, escaped slashes and flags past ASCII are Hunspell's own.
        for (QChar c : line) {
            if (c.isSpace() || c == u'\\')
                return false;
        }
        const qsizetype slash = line.indexOf(u'/');
        if (slash == 0 || line.size() > 0xffff)
            return false;
        Line l{slash < 0 ? line : line.left(slash), slash < 0 ? QStringView() : line.mid(slash + 1)};
        for (QChar f : l.flags) {
            if (f.unicode() > 127)
                return false;
        }
        lines.push_back(l);
    }
    std::sort(lines.begin(), lines.end(),
              [](const Line &a, const Line &b) { return a.word < b.word; });
    QHash<QString, quint16> setIndex;
    for (size_t i = 0; i < lines.size();) {
        // Homonyms ("word/A" and "word/B") are one stem with both sets of flags.
        QString flags;
        size_t j = i;
        for (; j < lines.size() && lines[j].word == lines[i].word; ++j)
            for (QChar f : lines[j].flags)
                if (!flags.contains(f))
                    flags.append(f);
        auto it = setIndex.constFind(flags);
        if (it == setIndex.constEnd()) {
            if (m_flagSets.size() > 0xffff)
                return false;
            it = setIndex.insert(flags, quint16(m_flagSets.size()));
            m_flagSets.push_back(flags);
        }
        m_stems.push_back({quint32(m_text.size()), quint16(lines[i].word.size()), *it});
        m_text.append(lines[i].word);
        i = j;
    }
    m_text.squeeze();
    m_stems.shrink_to_fit();
    return !m_stems.empty();
}

const QString *CompactDictionary::flagsOf(QStringView stem) const
{
    const auto it = std::lower_bound(m_stems.begin(), m_stems.end(), stem,
                                     [this](const Stem &s, QStringView w) { return text(s) < w; });
    if (it == m_stems.end() || text(*it) != stem)
        return nullptr;
    return &m_flagSets[it->flags];
}

bool CompactDictionary::hasForm(QStringView form) const
{
    if (form.isEmpty())
        return false;
    if (flagsOf(form))
        return true;
    // Every ending the word could have taken, the stem it came from put back.
    QString stem;
    const qsizetype longest = qMin(m_rules.longestEnding(), form.size() - 1);
    for (qsizetype n = 0; n <= longest; ++n) {
        const std::vector<int> *rules = m_rules.endingIn(form.right(n));
        if (!rules)
            continue;
        for (int r : *rules) {
            const SuffixRules::Rule &rule = m_rules.rules()[size_t(r)];
            stem.clear();
            stem.append(form.left(form.size() - n)).append(rule.strip);
            if (!rule.fits(stem))
                continue;
            const QString *flags = flagsOf(stem);
            if (flags && flags->contains(QChar(rule.flag)))
                return true;
        }
    }
    return false;
}

CompactDictionary::Verdict CompactDictionary::check(QStringView word) const
{
    return checkPart(word, 0);
}

CompactDictionary::Verdict CompactDictionary::checkPart(QStringView word, int depth) const
{
    if (word.isEmpty() || word.size() > longestWord / 2 || word.front() == u'-'
        || word.back() == u'-' || depth > mostHyphens)
        return Verdict::Unsure;
    int hyphens = 0;
    for (QChar c : word) {
        if (c == u'-')
            ++hyphens;
        else if (!c.isLetter() || c.isSurrogate() || c.toLower().toUpper() != c.toUpper())
            return Verdict::Unsure;
    }
    switch (caseOf(word)) {
    case Case::Capitals:
        return Verdict::Unsure;
    case Case::Initial:
        if (hasForm(word) || hasForm(word.toString().toLower()))
            return Verdict::Right;
        break;
    default:
        if (hasForm(word))
            return Verdict::Right;
    }
    if (hyphens == 0)
        return Verdict::Wrong;
    if (hyphens >= mostHyphens)
        return Verdict::Wrong;
    // Both sides of a hyphen right make the word right: split at the second hyphen when
    // there is one, then at the first.
    const qsizetype first = word.indexOf(u'-');
    const qsizetype second = word.indexOf(u'-', first + 1);
    for (qsizetype at : {second >= 0 ? second : first, first}) {
        const Verdict after = checkPart(word.mid(at + 1), depth + 1);
        if (after == Verdict::Unsure)
            return after;
        if (after == Verdict::Wrong)
            continue;
        const Verdict before = checkPart(word.left(at), depth + 1);
        if (before != Verdict::Wrong)
            return before;
    }
    return Verdict::Wrong;
}
