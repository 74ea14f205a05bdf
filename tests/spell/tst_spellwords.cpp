/*
 * Checks how plain text is split into words for spelling, with one table of rows per function.
 * find() must return the words worth checking in a text, in order, and at() the one word that
 * touches a position, or an invalid span. Both work with a start and a length into the text, which
 * the tests cut out again and compare as strings. The same exclusions, such as addresses and words
 * with digits, apply to both.
 */
#include "spell/SpellWords.h"

#include <QTest>

class TestSpellWords : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void at_data();
    void at();
};

void TestSpellWords::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("cyrillic") << "Привет, мир! Как дела?"
                              << QStringList{"Привет", "мир", "Как", "дела"};
    QTest::newRow("latin") << "Hello, world." << QStringList{"Hello", "world"};
    QTest::newRow("mixed line") << "слово word слово" << QStringList{"слово", "word", "слово"};
    // The "u" here is Latin. The word must come out whole, not split where the alphabet changes.
    QTest::newRow("mixed alphabets in a word") << "прuвет" << QStringList{"прuвет"};
    QTest::newRow("yo") << "ещё ёлка еще" << QStringList{"ещё", "ёлка", "еще"};
    // A digit rules out the whole word it is joined to, even across a hyphen as in "5-й". The lone
    // "и" goes because it has one letter.
    QTest::newRow("digits") << "mp3 5-й 2-х 100 abc123 и 7" << QStringList{};
    QTest::newRow("underscore") << "snake_case слово" << QStringList{"слово"};
    QTest::newRow("web address") << "см. http://example.com/путь и www.пример.рф тут"
                                 << QStringList{"см", "тут"};
    QTest::newRow("e-mail") << "пишите user@mail.ru сюда" << QStringList{"пишите", "сюда"};
    QTest::newRow("file name and path")
        << "файл plumka.dic в /usr/share/hunspell" << QStringList{"файл"};
    // A dot with letters on both sides makes the whole run count as a name or address, so both
    // words are skipped, while the closing dot in "Hello, world." does no harm.
    QTest::newRow("sentence dot is no address") << "Конец.Начало" << QStringList{};
    // An apostrophe, straight or curly, belongs to the word only between letters. Around "quoted"
    // it is a quotation mark and is left out of the span.
    QTest::newRow("apostrophe") << "don't rock’n’roll 'quoted'"
                                << QStringList{"don't", "rock’n’roll", "quoted"};
    QTest::newRow("hyphen") << "кто-то по-русски — тире -слово- well-known"
                            << QStringList{"кто-то", "по-русски", "тире", "слово", "well-known"};
    QTest::newRow("one letter") << "я и a I" << QStringList{};
    QTest::newRow("capitals") << "НДС USB Москва" << QStringList{"Москва"};
    QTest::newRow("quotes and brackets")
        << "«слово» (word) [текст]" << QStringList{"слово", "word", "текст"};
    // U+FFFC is the character Qt puts in the text for a picture and U+2028 is a line break inside
    // a paragraph. Both must end a word.
    QTest::newRow("picture and line breaks") << QString::fromUtf16(u"слово\uFFFCтекст\u2028word")
                                             << QStringList{"слово", "текст", "word"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestSpellWords::find()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList found;
    for (const SpellWords::Span &w : SpellWords::find(text))
        found.append(text.mid(w.start, w.length));
    QCOMPARE(found, words);
}

void TestSpellWords::at_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("word");

    QTest::newRow("first letter") << "один превет два" << 5 << "превет";
    QTest::newRow("inside") << "один превет два" << 8 << "превет";
    // "превет" covers 5 to 10, so 11 is the blank behind it. A position that touches the end of a
    // word still finds it.
    QTest::newRow("just after") << "один превет два" << 11 << "превет";
    // The blanks are at 4 and 5 and "два" starts at 6, so position 5 touches neither word.
    QTest::newRow("blank between") << "один  два" << 5 << "";
    QTest::newRow("hyphenated") << "кто-то" << 4 << "кто-то";
    QTest::newRow("in an address") << "http://превет.рф" << 9 << "";
    QTest::newRow("with digits") << "abc123" << 1 << "";
    // A position beyond the text's length of 5 must give an invalid span and not read outside the
    // string.
    QTest::newRow("past the end") << "слово" << 9 << "";
}

void TestSpellWords::at()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, word);
    const SpellWords::Span span = SpellWords::at(text, position);
    // An invalid span turns into a null string, which compares equal to the empty word in the
    // rows.
    QCOMPARE(span.isValid() ? text.mid(span.start, span.length) : QString(), word);
}

// Only strings are handled, so no application object is created.
QTEST_APPLESS_MAIN(TestSpellWords)
#include "tst_spellwords.moc"
