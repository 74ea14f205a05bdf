// spellbench: Hunspell beside the program's compact dictionary (and Nuspell, when built
// with it) on the Russian dictionary, run by hand.
//   spellbench WORDS [DICT_FOLDER]
// WORDS holds correct words, one a line (UTF-8). Each word also gives a misspelling made
// by a fixed rule (a letter swapped with the next, dropped, doubled or replaced by its
// keyboard neighbour, in turn). For each engine: loading time, checking time per word
// (correct and misspelt), how many correct words it accepts and misspellings it rejects,
// suggesting time per misspelling and how often its first suggestion is the word meant;
// the memory its load added to the process (resident, MB). The compact dictionary leaves
// suggestions and the words it is unsure of to a Hunspell read when first needed, whose
// memory is counted when it was read.
#include "ProcessCpu.h"
#include "spell/CompactDictionary.h"

#include <hunspell/hunspell.hxx>
#ifdef SPELLBENCH_NUSPELL
#include <nuspell/dictionary.hxx>
#endif

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Neighbours on the Russian keyboard's rows, for a slipped finger.
const QString rows[] = {QStringLiteral("йцукенгшщзхъ"), QStringLiteral("фывапролджэ"),
                        QStringLiteral("ячсмитьбю")};

QChar neighbour(QChar c)
{
    for (const QString &row : rows) {
        const int i = row.indexOf(c);
        if (i >= 0)
            return row.at(i + 1 < row.size() ? i + 1 : i - 1);
    }
    return c;
}

QString misspell(const QString &word, int n)
{
    QString w = word;
    const int at = 1 + (n * 7) % qMax(1, int(w.size()) - 2);
    switch (n % 4) {
    case 0:
        std::swap(w[at], w[at - 1]);
        break;
    case 1:
        w.remove(at, 1);
        break;
    case 2:
        w.insert(at, w.at(at));
        break;
    default:
        w[at] = neighbour(w.at(at));
        break;
    }
    return w;
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

struct Engine
{
    const char *name;
    std::function<bool(const std::string &)> spell;
    std::function<std::vector<std::string>(const std::string &)> suggest;
};

void run(const Engine &e, double loadMs, double loadMb, const std::vector<std::string> &good,
         const std::vector<std::string> &bad)
{
    double start = processCpuMs();
    int accepted = 0;
    for (const auto &w : good)
        accepted += e.spell(w);
    const double goodUs = (processCpuMs() - start) * 1000 / good.size();
    start = processCpuMs();
    int rejected = 0;
    std::vector<size_t> wrong;
    for (size_t i = 0; i < bad.size(); ++i) {
        if (!e.spell(bad[i])) {
            ++rejected;
            wrong.push_back(i);
        }
    }
    const double badUs = (processCpuMs() - start) * 1000 / bad.size();
    // Suggestions for the first few hundred rejected misspellings: they are slow.
    const size_t asked = std::min<size_t>(wrong.size(), 300);
    int first = 0, among5 = 0, none = 0;
    start = processCpuMs();
    for (size_t k = 0; k < asked; ++k) {
        const size_t i = wrong[k];
        const auto s = e.suggest(bad[i]);
        if (s.empty())
            ++none;
        else if (s[0] == good[i])
            ++first;
        for (size_t j = 0; j < s.size() && j < 5; ++j)
            among5 += s[j] == good[i];
    }
    const double sugMs = (processCpuMs() - start) / std::max<size_t>(asked, 1);
    std::printf("%-9s load %5.0f ms, %5.1f MB | check %5.1f us correct, %5.1f us misspelt | accepts %5.1f %% "
                "of %zu correct, rejects %5.1f %% of misspelt | suggest %6.2f ms each: first is "
                "meant %5.1f %%, among five %5.1f %%, none %4.1f %% (of %zu)\n",
                e.name, loadMs, loadMb, goodUs, badUs, 100.0 * accepted / good.size(), good.size(),
                100.0 * rejected / bad.size(), sugMs, 100.0 * first / asked, 100.0 * among5 / asked,
                100.0 * none / asked, asked);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: spellbench WORDS [DICT_FOLDER]\n");
        return 2;
    }
    const std::string folder = argc > 2 ? argv[2] : "/usr/share/hunspell";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    std::vector<std::string> good, bad;
    int n = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString w = line.trimmed();
        if (w.size() < 4)
            continue;
        good.push_back(w.toStdString());
        bad.push_back(misspell(w, n++).toStdString());
    }
    const std::string aff = folder + "/ru_RU.aff", dic = folder + "/ru_RU.dic";

    // The compact one first: its memory is then not a leftover of a bigger load.
    double mb = residentMb();
    double start = processCpuMs();
    const std::unique_ptr<CompactDictionary> compact =
        CompactDictionary::load(QString::fromStdString(aff), QString::fromStdString(dic));
    const double compactLoad = processCpuMs() - start;
    const double compactMb = residentMb() - mb;
    if (!compact) {
        std::fprintf(stderr, "the compact form cannot read %s\n", aff.c_str());
        return 1;
    }
    std::unique_ptr<Hunspell> fallback;
    const auto full = [&]() -> Hunspell & {
        if (!fallback)
            fallback = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
        return *fallback;
    };
    run({"compact",
         [&](const std::string &w) {
             const auto v = compact->check(QString::fromStdString(w));
             if (v != CompactDictionary::Verdict::Unsure)
                 return v == CompactDictionary::Verdict::Right;
             return bool(full().spell(w));
         },
         [&](const std::string &w) { return full().suggest(w); }},
        compactLoad, compactMb, good, bad);

    mb = residentMb();
    start = processCpuMs();
    Hunspell hunspell(aff.c_str(), dic.c_str());
    const double hunLoad = processCpuMs() - start;
    run({"hunspell", [&](const std::string &w) { return hunspell.spell(w); },
         [&](const std::string &w) { return hunspell.suggest(w); }},
        hunLoad, residentMb() - mb, good, bad);
#ifdef SPELLBENCH_NUSPELL
    mb = residentMb();
    start = processCpuMs();
    nuspell::Dictionary nu;
    nu.load_aff_dic(aff);
    const double nuLoad = processCpuMs() - start;
    run({"nuspell", [&](const std::string &w) { return nu.spell(w); },
         [&](const std::string &w) {
             std::vector<std::string> out;
             nu.suggest(w, out);
             return out;
         }},
        nuLoad, residentMb() - mb, good, bad);
#endif
    return 0;
}
