#include "spell/SuffixRules.h"

#include <QFile>
#include <QSet>

namespace {

// Keys that only steer suggestions or describe the file.
const QSet<QByteArray> harmless{"TRY",   "KEY",         "REP",       "MAP",     "PHONE",
                                "NAME",  "VERSION",     "HOME",      "LANG",    "WORDCHARS",
                                "NOSUGGEST", "MAXNGRAMSUGS", "MAXDIFF", "ONLYMAXDIFF",
                                "NOSPLITSUGS", "SUGSWITHDOTS", "MAXCPDSUGS", "SET", "SFX"};
// Languages whose case or hyphen rules the engine treats apart.
const QSet<QByteArray> ownRules{"hu", "hu_HU", "tr", "tr_TR", "az", "az_AZ", "crh", "crh_UA"};

QString field(const QByteArray &f)
{
    return f == "0" ? QString() : QString::fromUtf8(f);
}

std::optional<std::vector<SuffixRules::Rule::Position>> condition(const QString &text)
{
    std::vector<SuffixRules::Rule::Position> out;
    if (text == u".")
        return out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        SuffixRules::Rule::Position p;
        if (text[i] == u'[') {
            const qsizetype end = text.indexOf(u']', i);
            if (end < 0)
                return std::nullopt;
            p.negated = i + 1 < end && text[i + 1] == u'^';
            p.letters = text.mid(i + 1 + p.negated, end - i - 1 - p.negated);
            i = end;
        } else if (text[i] != u'.') {
            p.letters = text[i];
        }
        out.push_back(p);
    }
    return out;
}

} // namespace

bool SuffixRules::Rule::fits(QStringView stem) const
{
    if (stem.size() <= strip.size() || stem.size() < qsizetype(condition.size())
        || !stem.endsWith(strip))
        return false;
    const qsizetype from = stem.size() - qsizetype(condition.size());
    for (size_t i = 0; i < condition.size(); ++i) {
        const Position &p = condition[i];
        if (p.letters.isEmpty() && !p.negated)
            continue;
        if (p.letters.contains(stem[from + qsizetype(i)]) == p.negated)
            return false;
    }
    return true;
}

std::optional<SuffixRules> SuffixRules::read(const QString &affPath)
{
    QFile file(affPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SuffixRules rules;
    if (!rules.parse(file.readAll().split('\n')))
        return std::nullopt;
    return rules;
}

bool SuffixRules::parse(const QList<QByteArray> &lines)
{
    bool utf8 = false;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.simplified().split(' ');
        const QByteArray &key = f.first();
        if (key.isEmpty() || key.startsWith('#'))
            continue;
        if (!harmless.contains(key))
            return false;
        if (key == "SET")
            utf8 = f.size() > 1 && f[1].toUpper() == "UTF-8";
        if (key == "LANG" && f.size() > 1 && ownRules.contains(f[1]))
            return false;
        if (key != "SFX" || f.size() < 4)
            continue;
        // The header ("SFX A Y 3") names the count; a rule names strip, add and condition.
        if (f[1].size() != 1 || uchar(f[1][0]) > 127)
            return false;
        bool number = false;
        f[3].toInt(&number);
        if (number && f.size() == 4 && (f[2] == "Y" || f[2] == "N"))
            continue;
        if (f.size() < 5 || f[3].contains('/'))
            return false; // continuation classes
        const auto cond = condition(QString::fromUtf8(f[4]));
        if (!cond)
            return false;
        Rule rule{char16_t(f[1][0]), field(f[2]), field(f[3]), *cond};
        // A capital in an ending could make a mixed-case form the full engine treats apart.
        if (rule.add != rule.add.toLower())
            return false;
        m_byEnding[rule.add].push_back(int(m_rules.size()));
        m_longestEnding = qMax(m_longestEnding, rule.add.size());
        m_rules.push_back(std::move(rule));
    }
    return utf8;
}

const std::vector<int> *SuffixRules::endingIn(QStringView ending) const
{
    const auto it = m_byEnding.constFind(ending.toString());
    return it == m_byEnding.constEnd() ? nullptr : &*it;
}
