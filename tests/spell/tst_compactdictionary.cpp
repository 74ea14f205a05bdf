#include "spell/CompactDictionary.h"

#include <hunspell/hunspell.hxx>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

QStringList stemsOf(const QString &dic)
{
    QFile f(dic);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList stems;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            stems.append(QString::fromUtf8(lines[i].split('/').first()));
    }
    return stems;
}

// Words near the dictionary's own: each stem with every ending of the affix file put on
// where the stripped letters allow, whether its flags and conditions allow it or not;
// each of those capitalised, with a capital inside, with two letters swapped and joined
// by hyphens to the word before and the two before.
QStringList wordsNear(const CompactDictionary &d, const QStringList &stems)
{
    QStringList words;
    QString before, beforeThat;
    for (const QString &stem : stems) {
        QStringList forms{stem};
        for (const SuffixRules::Rule &r : d.rules().rules()) {
            if (stem.endsWith(r.strip))
                forms.append(stem.left(stem.size() - r.strip.size()) + r.add);
        }
        for (const QString &w : forms) {
            words << w << w.toLower() << w.left(1).toUpper() + w.mid(1).toLower();
            words << w.left(w.size() - 1) + w.right(1).toUpper();
            if (w.size() > 3)
                words << w.left(1) + w[2] + w[1] + w.mid(3);
            if (!before.isEmpty())
                words << w + u'-' + before << before + u'-' + w.toLower()
                      << w + u'-' + before + u'-' + beforeThat;
            beforeThat = before;
            before = w;
        }
    }
    return words;
}

} // namespace

class TestCompactDictionary : public QObject
{
    Q_OBJECT
private slots:
    void answersAsHunspell_data();
    void answersAsHunspell();
    void leftToHunspell_data();
    void leftToHunspell();
    void affixFilesItCannotFollow_data();
    void affixFilesItCannotFollow();
};

void TestCompactDictionary::answersAsHunspell_data()
{
    QTest::addColumn<QString>("base"); // the .aff and .dic without their suffixes
    QTest::addColumn<int>("every");    // every how many stems to take
    QTest::newRow("small") << fixture(QStringLiteral("compact.aff")).chopped(4) << 1;
    QTest::newRow("Debian's Russian") << QStringLiteral("/usr/share/hunspell/ru_RU") << 500;
}

// The same verdict as Hunspell for every word the compact form answers itself, and it
// answers every word of lower-case letters.
void TestCompactDictionary::answersAsHunspell()
{
    QFETCH(QString, base);
    QFETCH(int, every);
    const QString aff = base + QStringLiteral(".aff"), dic = base + QStringLiteral(".dic");
    if (!QFile::exists(aff) || !QFile::exists(dic))
        QSKIP("the dictionary is not installed");
    const std::unique_ptr<CompactDictionary> compact = CompactDictionary::load(aff, dic);
    QVERIFY(compact);
    Hunspell hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());

    QStringList stems;
    const QStringList all = stemsOf(dic);
    for (qsizetype i = 0; i < all.size(); i += every)
        stems.append(all[i]);
    const QStringList words = wordsNear(*compact, stems);
    QStringList differ;
    int right = 0, wrong = 0;
    for (const QString &w : words) {
        const CompactDictionary::Verdict v = compact->check(w);
        const bool lowerLetters = w == w.toLower() && !w.contains(u'-');
        if (v == CompactDictionary::Verdict::Unsure) {
            if (lowerLetters)
                differ.append(w + QStringLiteral(": left to Hunspell"));
            continue;
        }
        const bool said = v == CompactDictionary::Verdict::Right;
        (said ? right : wrong)++;
        if (said != hunspell.spell(w.toStdString()))
            differ.append(w + (said ? QStringLiteral(": right") : QStringLiteral(": wrong")));
    }
    QCOMPARE(differ.mid(0, 10), QStringList());
    // Both verdicts are given often, so the comparison above tells something.
    QVERIFY2(right > words.size() / 20 && wrong > words.size() / 20,
             qPrintable(QStringLiteral("%1 right, %2 wrong of %3").arg(right).arg(wrong).arg(words.size())));
}

void TestCompactDictionary::leftToHunspell_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("capitals") << "СТОЛЫ";
    QTest::newRow("capitals of a hyphenated word") << "кто-ТО";
    QTest::newRow("digit") << "стол5";
    QTest::newRow("apostrophe") << "д'стол";
    QTest::newRow("hyphen first") << "-то";
    QTest::newRow("hyphen last") << "кто-";
    QTest::newRow("two hyphens together") << "кто--то";
    QTest::newRow("long") << QString(60, u'а');
}

void TestCompactDictionary::leftToHunspell()
{
    QFETCH(QString, word);
    const std::unique_ptr<CompactDictionary> compact = CompactDictionary::load(
        fixture(QStringLiteral("compact.aff")), fixture(QStringLiteral("compact.dic")));
    QVERIFY(compact);
    QCOMPARE(compact->check(word), CompactDictionary::Verdict::Unsure);
}

void TestCompactDictionary::affixFilesItCannotFollow_data()
{
    QTest::addColumn<QByteArray>("aff");
    QTest::addColumn<QByteArray>("dic");
    const QByteArray sfx = "SFX A Y 1\nSFX A 0 ы .\n";
    const QByteArray dic = "1\nстол/A\n";
    QTest::newRow("usable") << "SET UTF-8\n" + sfx << dic;
    QTest::newRow("not UTF-8") << "SET KOI8-R\n" + sfx << dic;
    QTest::newRow("prefixes") << "SET UTF-8\nPFX B Y 1\nPFX B 0 не .\n" + sfx << dic;
    QTest::newRow("compounds") << "SET UTF-8\nCOMPOUNDFLAG X\n" + sfx << dic;
    QTest::newRow("long flags") << "SET UTF-8\nFLAG long\n" + sfx << dic;
    QTest::newRow("continuation") << QByteArray("SET UTF-8\nSFX A Y 1\nSFX A 0 ы/A .\n") << dic;
    QTest::newRow("forbidden words") << "SET UTF-8\nFORBIDDENWORD F\n" + sfx << dic;
    QTest::newRow("own break points") << "SET UTF-8\nBREAK 1\nBREAK –\n" + sfx << dic;
    QTest::newRow("capital ending") << QByteArray("SET UTF-8\nSFX A Y 1\nSFX A 0 Ы .\n") << dic;
    QTest::newRow("morphology") << "SET UTF-8\n" + sfx << QByteArray("1\nстол/A\tpo:noun\n");
    QTest::newRow("escaped slash") << "SET UTF-8\n" + sfx << QByteArray("1\n1\\/2\n");
    QTest::newRow("no words") << "SET UTF-8\n" + sfx << QByteArray("0\n");
}

// Only the usable one is read; with the others the full engine is used.
void TestCompactDictionary::affixFilesItCannotFollow()
{
    QFETCH(QByteArray, aff);
    QFETCH(QByteArray, dic);
    QTemporaryDir dir;
    QFile a(dir.filePath(QStringLiteral("x.aff"))), d(dir.filePath(QStringLiteral("x.dic")));
    QVERIFY(a.open(QIODevice::WriteOnly) && a.write(aff) == aff.size());
    QVERIFY(d.open(QIODevice::WriteOnly) && d.write(dic) == dic.size());
    a.close();
    d.close();
    const bool usable = QByteArray(QTest::currentDataTag()) == "usable";
    const std::unique_ptr<CompactDictionary> compact = CompactDictionary::load(a.fileName(), d.fileName());
    QCOMPARE(bool(compact), usable);
    if (usable)
        QCOMPARE(compact->check(QStringLiteral("столы")), CompactDictionary::Verdict::Right);
}

QTEST_GUILESS_MAIN(TestCompactDictionary)
#include "tst_compactdictionary.moc"
