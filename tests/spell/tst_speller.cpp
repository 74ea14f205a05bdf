#include "FakeSpellEngine.h"
#include "app/OwnSettings.h"
#include "spell/DictionaryFiles.h"
#include "spell/HunspellEngine.h"
#include "spell/PersonalDictionary.h"
#include "spell/SpellReplace.h"
#include "spell/Speller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

class TestSpeller : public QObject
{
    Q_OBJECT
private slots:
    void personalDictionaryFile();
    void personalWordsAreNeverMisspelt();
    void noEngineNoMarks();
    void ownSettingsRoundTrip();
    void dictionariesFound();
    void wantedLanguages_data();
    void wantedLanguages();
    void dictionariesOfTheLanguages();
    void replace_data();
    void replace();
    void systemDictionaries_data();
    void systemDictionaries();
    void englishReadWhenFirstNeeded();

private:
    // Gives an empty array when the file cannot be opened, so a missing file looks like an empty
    // one.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// One word a line in UTF-8; words added keep those already there, also those another copy
// of the program wrote since the file was read.
void TestSpeller::personalDictionaryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PersonalDictionary::fileName());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Untidy on purpose: a Windows line end, blanks around a word, an empty line and a word given
    // twice.
    f.write("Плюмка\r\n  tlön \n\nПлюмка\n");
    f.close();

    PersonalDictionary dict(path);
    dict.load();
    QVERIFY(dict.contains(QStringLiteral("Плюмка")));
    QVERIFY(dict.contains(QStringLiteral("tlön")));
    QVERIFY(dict.contains(QStringLiteral("Tlön"))); // capitalised at a sentence's start
    QVERIFY(dict.contains(QStringLiteral("TLÖN")));
    QVERIFY(!dict.contains(QStringLiteral("плюмка"))); // a name stays a name

    // Written behind the back of dict, which has already loaded the file; add() has to pick this
    // word up and not overwrite it.
    QVERIFY(f.open(QIODevice::Append));
    f.write("другая\n");
    f.close();
    QVERIFY(dict.add(QStringLiteral("ёжик")));
    // Saving also tidies the file: each word once, without blanks or empty lines, in the old order
    // with the new word last.
    QCOMPARE(read(path), QByteArray("Плюмка\ntlön\nдругая\nёжик\n"));

    PersonalDictionary again(path);
    again.load();
    QVERIFY(again.contains(QStringLiteral("ёжик")));
    QVERIFY(again.contains(QStringLiteral("другая")));
}

void TestSpeller::personalWordsAreNeverMisspelt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(PersonalDictionary::fileName());
    Speller speller(path);
    // The speller takes ownership on the next line; the plain pointer is kept only to read the
    // counter.
    auto *engine = new FakeSpellEngine({QStringLiteral("слово")});
    speller.setEngine(std::unique_ptr<SpellEngine>(engine));
    QVERIFY(!speller.isMisspelt(QStringLiteral("слово")));
    QVERIFY(speller.isMisspelt(QStringLiteral("Плюмка")));
    QVERIFY(speller.isMisspelt(QStringLiteral("плюмка")));
    const int asked = engine->asked;
    QVERIFY(speller.isMisspelt(QStringLiteral("Плюмка"))); // remembered, not asked again
    QCOMPARE(engine->asked, asked);

    // Both forms were remembered as misspelt above, so adding the word has to override those
    // answers too. The small-letter word also covers the capitalised one.
    QVERIFY(speller.addToPersonal(QStringLiteral("плюмка")));
    QVERIFY(!speller.isMisspelt(QStringLiteral("плюмка")));
    QVERIFY(!speller.isMisspelt(QStringLiteral("Плюмка")));

    // Another page, another run: the word stays known.
    Speller next(path);
    next.setEngine(std::make_unique<FakeSpellEngine>(QSet<QString>{}));
    QVERIFY(!next.isMisspelt(QStringLiteral("Плюмка")));

    // A file that cannot be written is reported; the word is known for this run all the same.
    Speller readOnly(dir.filePath(QStringLiteral("no/such/folder/plumka.dic")));
    readOnly.setEngine(std::make_unique<FakeSpellEngine>(QSet<QString>{}));
    QString error;
    QVERIFY(!readOnly.addToPersonal(QStringLiteral("слон"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!readOnly.isMisspelt(QStringLiteral("слон")));
}

void TestSpeller::noEngineNoMarks()
{
    Speller speller;
    QVERIFY(!speller.ready());
    // Without an engine no word counts as misspelt, not even a wrong one, so a text is not marked
    // all over.
    QVERIFY(!speller.isMisspelt(QStringLiteral("превет")));
    QVERIFY(speller.suggestions(QStringLiteral("превет")).isEmpty());
}

// Our own settings live in plumka.conf, an INI file beside plumka.ini, which is not touched.
void TestSpeller::ownSettingsRoundTrip()
{
    QTemporaryDir dir;
    OwnSettings settings(dir.path());
    QCOMPARE(settings.path(), dir.filePath(QStringLiteral("plumka.conf")));
    QCOMPARE(settings.boolValue(QStringLiteral("Spelling/Check"), true), true);
    QVERIFY(settings.setValue(QStringLiteral("Spelling/Check"), false));
    // A second object on the same folder can only know the value from the file, so this shows that
    // setValue() has written it out.
    QCOMPARE(OwnSettings(dir.path()).boolValue(QStringLiteral("Spelling/Check"), true), false);
    QVERIFY(read(settings.path()).contains("[Spelling]\nCheck=false"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plumka.ini"))));

    // A value the user spoiled by hand reads as the default.
    QFile f(settings.path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Spelling]\nCheck=perhaps\n"); // a new size: the settings cache sees the change
    f.close();
    QCOMPARE(settings.boolValue(QStringLiteral("Spelling/Check"), true), true);
}

void TestSpeller::dictionariesFound()
{
    QTemporaryDir dir;
    // Creates an empty file, which is enough because the search goes by file names. The QVERIFY
    // inside leaves only the lambda when it fails.
    auto touch = [&](const char *name) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    QVERIFY(DictionaryFiles::find({dir.path()}).isEmpty());
    touch("en_GB.aff");
    touch("en_GB.dic");
    touch("ru_RU.aff"); // no .dic: not a dictionary
    // The second folder does not exist and must simply add nothing.
    const auto found = DictionaryFiles::find({dir.path(), dir.filePath(QStringLiteral("none"))});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).language, QStringLiteral("en_GB"));
    touch("ru_RU.dic");
    touch("en_US.aff");
    touch("en_US.dic");
    const auto both = DictionaryFiles::find({dir.path()});
    // Three full pairs are there, but one per language is taken: Russian comes first, and en_US
    // wins over en_GB, which was accepted while it stood alone.
    QCOMPARE(both.size(), 2);
    QCOMPARE(both.at(0).language, QStringLiteral("ru_RU"));
    QCOMPARE(both.at(1).language, QStringLiteral("en_US"));
}

// The locale's languages first, then Russian and English, one dictionary per language.
void TestSpeller::wantedLanguages_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << QStringList{"de_DE", "ru_RU", "en_US"};
    QTest::newRow("Austrian") << QStringList{"de-AT"} << QStringList{"de_AT", "ru_RU", "en_US"};
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << QStringList{"ru_RU", "en_US"};
    QTest::newRow("British") << QStringList{"en-GB"} << QStringList{"en_GB", "ru_RU"};
    QTest::newRow("bare language") << QStringList{"fr"} << QStringList{"fr_FR", "ru_RU", "en_US"};
    QTest::newRow("C locale") << QStringList{"C"} << QStringList{"ru_RU", "en_US"};
    QTest::newRow("none") << QStringList{} << QStringList{"ru_RU", "en_US"};
}

void TestSpeller::wantedLanguages()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, wanted);
    QCOMPARE(DictionaryFiles::wantedLanguages(locale), wanted);
}

void TestSpeller::dictionariesOfTheLanguages()
{
    QTemporaryDir dir;
    for (const char *name : {"de_AT", "ru_RU", "en_US", "en_GB", "uk_UA"}) {
        for (const char *suffix : {".aff", ".dic"}) {
            QFile f(dir.filePath(QLatin1String(name) + QLatin1String(suffix)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    QStringList found;
    for (const auto &pair : DictionaryFiles::find({dir.path()}, {"de_DE", "ru_RU", "en_US"}))
        found << pair.language;
    // No de_DE: another German one stands in for it.
    QCOMPARE(found, (QStringList{"de_AT", "ru_RU", "en_US"}));
    QCOMPARE(DictionaryFiles::installed({dir.path()}),
             (QStringList{"de_AT", "en_GB", "en_US", "ru_RU", "uk_UA"}));
    QVERIFY(DictionaryFiles::cyrillic(QStringLiteral("uk_UA")));
    QVERIFY(!DictionaryFiles::cyrillic(QStringLiteral("de_AT")));
}

void TestSpeller::replace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("correction");
    // An empty result stands for a refusal: the call must return false and leave the text as it
    // was.
    QTest::addColumn<QString>("result");

    QTest::newRow("middle") << "Это превет мир" << 4 << "превет"
                            << "привет"
                            << "Это привет мир";
    QTest::newRow("end of the page") << "Это превет" << 4 << "превет"
                                     << "привет"
                                     << "Это привет";
    QTest::newRow("start of the page") << "превет" << 0 << "превет"
                                       << "Привет"
                                       << "Привет";
    QTest::newRow("longer") << "a здраствуйте b" << 2 << "здраствуйте"
                            << "здравствуйте"
                            << "a здравствуйте b";
    QTest::newRow("shorter") << "a recieeve b" << 2 << "recieeve"
                             << "receive"
                             << "a receive b";
    QTest::newRow("text changed meanwhile") << "Это привет" << 4 << "превет"
                                            << "привет"
                                            << "";
    // The word would reach from 2 to 8 in a text of 3 characters, so the range has to be checked
    // before the text is compared.
    QTest::newRow("past the end") << "Это" << 2 << "превет"
                                  << "привет"
                                  << "";
}

// The correction goes in place of the word, as one undo step; text that is no longer the
// word is left alone.
void TestSpeller::replace()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QString, word);
    QFETCH(QString, correction);
    QFETCH(QString, result);
    QTextDocument document;
    document.setPlainText(text);
    // With the undo stack empty at the start, the last check below proves that the replacement was
    // a single step.
    document.clearUndoRedoStacks();
    QCOMPARE(SpellReplace::replace(&document, start, word, correction), !result.isEmpty());
    QCOMPARE(document.toPlainText(), result.isEmpty() ? text : result);
    if (result.isEmpty())
        return;
    document.undo();
    QCOMPARE(document.toPlainText(), text);
    QVERIFY(!document.isUndoAvailable());
}

void TestSpeller::systemDictionaries_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    // Left empty for correct words, where no suggestion is looked up.
    QTest::addColumn<QString>("first");

    QTest::newRow("russian") << "привет" << true << "";
    QTest::newRow("capitalised") << "Привет" << true << "";
    QTest::newRow("yo") << "ещё" << true << "";
    QTest::newRow("yo written as ye") << "еще" << true << "";
    QTest::newRow("hyphenated") << "кто-то" << true << "";
    QTest::newRow("english") << "spelling" << true << "";
    QTest::newRow("english apostrophe") << "don't" << true << "";
    QTest::newRow("typographic apostrophe") << "don’t" << true << "";
    QTest::newRow("russian typo") << "здраствуйте" << false << "здравствуйте";
    QTest::newRow("english typo") << "recieve" << false << "receive";
}

// With the dictionaries Debian ships (hunspell-ru, hunspell-en-us) when they are installed.
void TestSpeller::systemDictionaries()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    QFETCH(QString, first);
    const auto pairs = DictionaryFiles::find({QStringLiteral("/usr/share/hunspell")});
    if (pairs.size() < 2)
        QSKIP("hunspell-ru and hunspell-en-us are not installed");
    // Static, so the dictionaries are loaded for the first row only and serve the rows after it.
    static Speller speller;
    if (!speller.ready())
        speller.setEngine(HunspellEngine::load(pairs));
    QVERIFY(speller.ready());
    QCOMPARE(!speller.isMisspelt(word), correct);
    // With no suggestions at all value(0) gives an empty string, so the comparison fails in the
    // ordinary way instead of reading past the end of the list.
    if (!correct)
        QCOMPARE(speller.suggestions(word).value(0), first);
}

// A Russian page never reads the English dictionary; the first Latin word does.
void TestSpeller::englishReadWhenFirstNeeded()
{
    const auto pairs = DictionaryFiles::find({QStringLiteral("/usr/share/hunspell")});
    if (pairs.size() < 2)
        QSKIP("hunspell-ru and hunspell-en-us are not installed");
    const std::unique_ptr<HunspellEngine> engine = HunspellEngine::load(pairs);
    QVERIFY(engine);
    const QStringList russian{pairs.at(0).language};
    QCOMPARE(engine->loadedLanguages(), russian);
    QVERIFY(engine->isCorrect(QStringLiteral("здравствуйте")));
    QVERIFY(!engine->isCorrect(QStringLiteral("здраствуйте")));
    QVERIFY(!engine->suggest(QStringLiteral("здраствуйте"), 3).isEmpty());
    QCOMPARE(engine->loadedLanguages(), russian);
    QVERIFY(!engine->isCorrect(QStringLiteral("recieve")));
    QCOMPARE(engine->loadedLanguages(), (QStringList{pairs.at(0).language, pairs.at(1).language}));
    QCOMPARE(engine->suggest(QStringLiteral("recieve"), 3).value(0), QStringLiteral("receive"));

    // Without a Russian dictionary the English one is read at once.
    const std::unique_ptr<HunspellEngine> english = HunspellEngine::load({pairs.at(1)});
    QVERIFY(english);
    QCOMPARE(english->loadedLanguages(), QStringList{pairs.at(1).language});
    QVERIFY(!HunspellEngine::load({{QStringLiteral("ru_RU"), QStringLiteral("/nonexistent.aff"),
                                    QStringLiteral("/nonexistent.dic")}}));
}

QTEST_GUILESS_MAIN(TestSpeller)
#include "tst_speller.moc"
