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

// Read twice from the file mapped into memory, first to size the blocks, so that no copy
// of the whole file is ever held on the heap: the reading thread's heap keeps what it
// once held.
bool CompactDictionary::readStems(const QString &dic)
{
    QFile file(dic);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const char *data = reinterpret_cast<const char *>(file.map(0, file.size()));
    if (!data)
        return false;
    const QByteArrayView all(data, file.size());
    QHash<QString, quint16> setIndex;
    // The index of a set of flags, kept once however many stems carry it; -1 past the room.
    const auto indexOf = [&](const QString &set) -> int {
        auto it = setIndex.constFind(set);
        if (it != setIndex.constEnd())
            return *it;
        if (m_flagSets.size() > 0xffff)
            return -1;
        m_flagSets.push_back(set);
        return *setIndex.insert(set, quint16(m_flagSets.size() - 1));
    };
    QString word;
    qsizetype letters = 0, count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            m_text.reserve(letters);
            m_stems.reserve(size_t(count));
        }
        qsizetype at = all.indexOf('\n') + 1; // past the count
        while (at > 0 && at < all.size()) {
            qsizetype end = all.indexOf('\n', at);
            if (end < 0)
                end = all.size();
            QByteArrayView line = all.sliced(at, end - at);
            at = end + 1;
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            // Morphological fields, escaped slashes and flags past ASCII are Hunspell's own.
            const qsizetype slash = line.indexOf('/');
            if (slash == 0 || line.contains('\\') || line.contains(' ') || line.contains('\t'))
                return false;
            word = QString::fromUtf8(slash < 0 ? line : line.first(slash));
            if (word.size() > 0xffff)
                return false;
            if (pass == 0) {
                letters += word.size();
                ++count;
                continue;
            }
            const QByteArrayView flags = slash < 0 ? QByteArrayView() : line.sliced(slash + 1);
            for (char f : flags) {
                if (uchar(f) > 127)
                    return false;
            }
            const int set = indexOf(QLatin1StringView(flags.data(), flags.size()));
            if (set < 0)
                return false;
            m_stems.push_back({quint32(m_text.size()), quint16(word.size()), quint16(set)});
            m_text.append(word);
        }
    }
    std::sort(m_stems.begin(), m_stems.end(),
              [this](const Stem &a, const Stem &b) { return text(a) < text(b); });
    // Homonyms ("word/A" and "word/B") become one stem with both sets of flags.
    size_t kept = 0;
    for (size_t i = 0; i < m_stems.size(); ++i) {
        if (kept > 0 && text(m_stems[kept - 1]) == text(m_stems[i])) {
            QString both = m_flagSets[m_stems[kept - 1].flags];
            for (QChar f : m_flagSets[m_stems[i].flags])
                if (!both.contains(f))
                    both.append(f);
            const int set = indexOf(both);
            if (set < 0)
                return false;
            m_stems[kept - 1].flags = quint16(set);
            continue;
        }
        m_stems[kept++] = m_stems[i];
    }
    m_stems.resize(kept);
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
