#include "search/PageMatcher.h"
#include "search/PageSearch.h"
#include "search/PageTextCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The matcher on pages as they are stored: the text is read from the page file the way
// the editor reads it, so what formatting or the code page does to a word is included.
class TestPageMatcher : public QObject
{
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
    void pagesInOrder();
    void lineAroundALongLine();
    void textComesBackWhole();
    void textsShareABlock();
    void manyPagesInOrder_data();
    void manyPagesInOrder();

private:
    QTemporaryDir m_dir;
};

namespace {

QByteArray cp1251Page(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"
           "\\pard\\f0\\fs20 " +
           body + "\\par\r\n}\r\n";
}

QByteArray plainPage(const QString &text)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard " + text.toUtf8() + "\\par}";
}

} // namespace

void TestPageMatcher::matches_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");

    QTest::newRow("Latin, other case") << plainPage("Hello World") << "hELLO" << true;
    QTest::newRow("Cyrillic capitals") << cp1251Page("\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2") // Привет
                                       << QStringLiteral("ПРИВЕТ") << true;
    QTest::newRow("Cyrillic, another word")
        << cp1251Page("\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2") << QStringLiteral("привал") << false;
    QTest::newRow("е finds ё") << cp1251Page("\\'b8\\'e6\\'e8\\'ea") // ёжик
                               << QStringLiteral("ежик") << true;
    QTest::newRow("Ё finds Е") << cp1251Page("\\'c5\\'e6\\'e8\\'ea") // Ежик
                               << QStringLiteral("ЁЖИК") << true;
    QTest::newRow("several words, any order")
        << cp1251Page("milk \\'e8 bread") << QStringLiteral("BREAD  milk") << true;
    QTest::newRow("several words, one missing")
        << cp1251Page("milk \\'e8 bread") << QStringLiteral("bread cheese") << false;
    QTest::newRow("word split by formatting runs")
        << cp1251Page("\\'cf\\'f0{\\b \\'e8\\'e2}\\i \\'e5\\'f2\\i0") << QStringLiteral("привет")
        << true;
    QTest::newRow("Latin word split by runs")
        << plainPage("he{\\b ll}\\ul o\\ulnone  there") << "hello" << true;
    QTest::newRow("Unicode escapes")
        << plainPage("\\u1084?\\u1080?\\u1088? \\u1105?\\u1083?\\u1082?\\u1072?")
        << QStringLiteral("МИР ЕЛКА") << true;
    QTest::newRow("a line break parts the word")
        << cp1251Page("\\'cf\\'f0\\'e8\\par \\'e2\\'e5\\'f2") << QStringLiteral("привет") << false;
    QTest::newRow("font names are not text") << cp1251Page("text") << "Arial" << false;
    QTest::newRow("Greek, other case")
        << plainPage("\\u931?\\u943?\\u963?\\u965?\\u966?\\u959?\\u962?")
        << QStringLiteral("σίσυφος") << true;
    // é and ŉ share a byte of the folded text; the characters themselves decide.
    QTest::newRow("a shared byte is checked")
        << plainPage("caf\\u233?") << QStringLiteral("caf\u0149") << false;
    QTest::newRow("plain text file in cp1251")
        << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0") << QStringLiteral("МИР") << true;
    QTest::newRow("a near miss before the word") << plainPage("kilk mxlk milk") << "MILK" << true;
    QTest::newRow("near misses only") << plainPage("kilk mxlk mil k") << "milk" << false;
    QTest::newRow("blank query finds nothing") << plainPage("text") << "  " << false;
}

void TestPageMatcher::matches()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, query);
    QFETCH(bool, found);

    const QString path = m_dir.filePath(QStringLiteral("page.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(page);
    file.close();
    const PageTextPtr text = PageTextCache::readFile(path);
    QVERIFY(text);

    const PageMatcher matcher(query);
    const SearchResult result = PageSearch::run(
        matcher,
        {{QString(), QStringLiteral("Страница"), PageText::make(QStringLiteral("Страница")), text}},
        100, 100);
    QCOMPARE(result.pagesMatched, found ? 1 : 0);
    if (!found)
        return;
    // Each hit marks the query's word in the text.
    for (const SearchHit &hit : result.hits)
        QVERIFY(matcher.matchesAt(*text, hit.word, hit.start));
}

// Pages named after the query come first, so the query opens them as "go to page"; a word
// may stand in the name and another in the text.
void TestPageMatcher::pagesInOrder()
{
    auto page = [](const QString &name, const QString &text) {
        return SearchPage{QString(), name, PageText::make(name), PageText::make(text)};
    };
    const QList<SearchPage> pages{page(QStringLiteral("Дела"), QStringLiteral("купить молоко")),
                                  page(QStringLiteral("Молоко"), QStringLiteral("жирность")),
                                  page(QStringLiteral("Работа"), QStringLiteral("отчёт, молоко")),
                                  page(QStringLiteral("Пусто"), QString())};

    SearchResult result = PageSearch::run(PageMatcher(QStringLiteral("молоко")), pages, 100, 100);
    QCOMPARE(result.pagesMatched, 3);
    QCOMPARE(result.hits.size(), 3);
    QCOMPARE(result.hits.at(0).page, 1);
    QVERIFY(result.hits.at(0).inName);
    QCOMPARE(result.hits.at(1).page, 0);
    QCOMPARE(result.hits.at(1).start, 7);
    QCOMPARE(result.hits.at(2).page, 2);

    result = PageSearch::run(PageMatcher(QStringLiteral("работа отчет")), pages, 100, 100);
    QCOMPARE(result.pagesMatched, 1);
    QCOMPARE(result.hits.size(), 2); // the name, then the word in the text
    QVERIFY(result.hits.at(0).inName);
    QCOMPARE(result.hits.at(1).start, 0);

    // The page of that name goes first, then names that start so.
    const QList<SearchPage> named{page(QStringLiteral("Архив работа"), QString()),
                                  page(QStringLiteral("Работа летом"), QString()),
                                  page(QStringLiteral("РАБОТА"), QString())};
    result = PageSearch::run(PageMatcher(QStringLiteral("работа")), named, 100, 100);
    QCOMPARE(result.hits.size(), 3);
    QCOMPARE(result.hits.at(0).page, 2);
    QCOMPARE(result.hits.at(1).page, 1);
    QCOMPARE(result.hits.at(2).page, 0);

    // The rows stop at the limit; the pages are all counted.
    result = PageSearch::run(PageMatcher(QStringLiteral("о")), pages, 2, 100);
    QCOMPARE(result.hits.size(), 2);
    QVERIFY(result.truncated);
    QCOMPARE(result.pagesMatched, 4);
}

void TestPageMatcher::lineAroundALongLine()
{
    const QString text = QStringLiteral("first line\n") + QString(200, u'a') +
                         QStringLiteral(" NEEDLE ") + QString(200, u'b') + QStringLiteral("\nlast");
    const qsizetype at = text.indexOf(QStringLiteral("NEEDLE"));
    const HitLine line = PageSearch::lineAround(*PageText::make(text), at, 6, 60);
    QCOMPARE(line.text.mid(line.markStart, line.markLength), QStringLiteral("NEEDLE"));
    QVERIFY(line.text.startsWith(QChar(0x2026)));
    QVERIFY(line.text.endsWith(QChar(0x2026)));
    QVERIFY(line.text.size() <= 62);
    QVERIFY(!line.text.contains(u'\n'));
}

// The text is kept as its folded bytes and the characters they do not tell; what comes
// back is the text, character for character, at every offset.
void TestPageMatcher::textComesBackWhole()
{
    const QString text =
        QStringLiteral("Ёлка и ёж: «Привет», — WORLD K\u212A ŉ é Σίσυφος 😀 \uffff\t\n\u0000!");
    const PageTextPtr page = PageText::make(text);
    QCOMPARE(page->size(), text.size());
    QCOMPARE(page->toString(), text);
    for (qsizetype i = 0; i < text.size(); ++i)
        QCOMPARE(page->at(i), text.at(i));
    QCOMPARE(page->mid(4, 5), text.mid(4, 5));
    QCOMPARE(page->mid(text.size() - 3, 10), text.right(3));
    // Ordinary prose (here a capital every 13 characters) takes under two bytes a character.
    const QString prose = QString(QStringLiteral("Привет, мир. Hello world. ")).repeated(100);
    QVERIFY(PageText::make(prose)->bytes() < prose.size() * 2);
}

// Small texts made together lie in one block; each still comes back as it was.
void TestPageMatcher::textsShareABlock()
{
    const QList<QString> texts{QStringLiteral("Ёлка"), QString(), QStringLiteral("plain"),
                               QStringLiteral("ΣΊΣΥΦΟΣ и Ёж"), QStringLiteral("x")};
    const QList<PageTextPtr> made = PageText::makeAll({texts.cbegin(), texts.cend()});
    QCOMPARE(made.size(), texts.size());
    for (qsizetype t = 0; t < texts.size(); ++t) {
        QCOMPARE(made.at(t)->toString(), texts.at(t));
        for (qsizetype i = 0; i < texts.at(t).size(); ++i)
            QCOMPARE(made.at(t)->at(i), texts.at(t).at(i));
    }
    const PageMatcher matcher(QStringLiteral("ежик ёж"));
    QCOMPARE(matcher.find(*made.at(3), 1), 10);
    QCOMPARE(matcher.find(*made.at(0), 1), -1);
}

void TestPageMatcher::manyPagesInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a few pages") << 40;
    // Enough to be matched in parts on several threads, an odd number so the parts differ.
    QTest::newRow("a large folder") << 20011;
}

// However many pages, the pages named so come first, then those that hold it in their
// text, each group in the pages' order.
void TestPageMatcher::manyPagesInOrder()
{
    QFETCH(int, count);
    QList<QString> names;
    QList<QString> texts;
    QList<int> expected;
    for (int i = 0; i < count; ++i) {
        const bool inName = i % 13 == 5;
        // Nearly every page holds the word: none may be left out.
        const bool inText = i % 29 != 0;
        names.append(inName ? QStringLiteral("Кенгуру %1").arg(i)
                            : QStringLiteral("Стр %1").arg(i));
        texts.append(inText ? QStringLiteral("видели КЕНГУРУ %1").arg(i) : QStringLiteral("нет"));
        if (inName)
            expected.append(i);
    }
    for (int i = 0; i < count; ++i)
        if (i % 29 != 0 && i % 13 != 5)
            expected.append(i);
    const QList<PageTextPtr> nameTexts = PageText::makeAll({names.cbegin(), names.cend()});
    const QList<PageTextPtr> textTexts = PageText::makeAll({texts.cbegin(), texts.cend()});
    QList<SearchPage> pages;
    for (int i = 0; i < count; ++i)
        pages.append({QString(), names.at(i), nameTexts.at(i), textTexts.at(i)});

    const SearchResult result =
        PageSearch::run(PageMatcher(QStringLiteral("кенгуру")), pages, 4 * count, 1);
    QCOMPARE(result.pagesMatched, expected.size());
    QList<int> order;
    for (const SearchHit &hit : result.hits)
        if (order.isEmpty() || order.last() != hit.page)
            order.append(hit.page);
    QCOMPARE(order, expected);
}

QTEST_MAIN(TestPageMatcher)
#include "tst_pagematcher.moc"
