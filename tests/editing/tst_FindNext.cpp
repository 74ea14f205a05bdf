#include "editing/FindNext.h"
#include "editing/FindReplace.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestFindNext : public QObject
{
    Q_OBJECT
private slots:
    void step_data();
    void step();
    void stepAfterAReplace();
};

void TestFindNext::step_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("selStart"); // the selection the step starts from
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("found"); // 0-based start of the match, -1 for none
    QTest::addColumn<bool>("wrapped");

    QTest::newRow("no match") << "abc def" << "x" << 0 << 0 << false << -1 << false;
    QTest::newRow("no match backwards") << "abc def" << "x" << 7 << 7 << true << -1 << false;
    QTest::newRow("empty search text") << "abc" << "" << 0 << 0 << false << -1 << false;
    QTest::newRow("one, from before it") << "xx ab" << "AB" << 0 << 0 << false << 3 << false;
    QTest::newRow("one, selected: wraps onto itself") << "xx ab" << "ab" << 3 << 5 << false << 3 << true;
    QTest::newRow("one, backwards onto itself") << "xx ab" << "ab" << 3 << 5 << true << 3 << true;
    QTest::newRow("several: the second after the first") << "ab ab ab" << "ab" << 0 << 2 << false << 3 << false;
    QTest::newRow("several: from the caret") << "ab ab ab" << "ab" << 4 << 4 << false << 6 << false;
    QTest::newRow("several: backwards the one before") << "ab ab ab" << "ab" << 6 << 8 << true << 3 << false;
    QTest::newRow("several: backwards from inside one") << "ab ab ab" << "ab" << 4 << 4 << true << 0 << false;
    QTest::newRow("wrap at the end") << "ab ab ab" << "ab" << 6 << 8 << false << 0 << true;
    QTest::newRow("wrap at the beginning") << "ab ab ab" << "ab" << 0 << 2 << true << 6 << true;
    QTest::newRow("in later paragraphs") << "ab\ncd\nab" << "ab" << 0 << 2 << false << 6 << false;
    QTest::newRow("backwards across paragraphs") << "ab\ncd\nab" << "AB" << 6 << 8 << true << 0 << false;
    QTest::newRow("letter case ignored, Cyrillic") << "Мир и МИР" << "мир" << 0 << 3 << false << 6 << false;
    QTest::newRow("a match touching the selection's start") << "abab" << "ab" << 2 << 4 << true << 0 << false;
}

void TestFindNext::step()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(bool, backward);
    QFETCH(int, found);
    QFETCH(bool, wrapped);

    QTextDocument document;
    document.setPlainText(text);
    QTextCursor from(&document);
    from.setPosition(selStart);
    from.setPosition(selEnd, QTextCursor::KeepAnchor);
    const FindNext::Step s = FindNext::step(&document, what, from, backward);
    QCOMPARE(s.match.isNull() ? -1 : s.match.selectionStart(), found);
    QCOMPARE(s.wrapped, wrapped);
    QCOMPARE(s.startIndex, found + 1);
    if (found >= 0)
        QCOMPARE(s.match.selectedText().toLower(), what.toLower());
}

// A replace leaves the caret after the replacement: find next goes on to the match after
// it, not to the replaced one nor to a copy of the search text inside the replacement.
void TestFindNext::stepAfterAReplace()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("cat cat cat"));
    const FindReplace::Press press =
        FindReplace::press(&document, QStringLiteral("cat"), QStringLiteral("a cat"), true, false);
    QCOMPARE(document.toPlainText(), QStringLiteral("a cat cat cat"));
    FindNext::Step s = FindNext::step(&document, QStringLiteral("cat"), press.selection, false);
    QCOMPARE(s.match.selectionStart(), 6);
    QCOMPARE(s.wrapped, false);
    QCOMPARE(FindReplace::statusText(s.startIndex, FindReplace::textLength(&document)),
             QStringLiteral("Текущая позиция: 7 из 13"));
    s = FindNext::step(&document, QStringLiteral("cat"), s.match, false);
    QCOMPARE(s.match.selectionStart(), 10);
    s = FindNext::step(&document, QStringLiteral("cat"), s.match, false);
    QCOMPARE(s.match.selectionStart(), 2);
    QVERIFY(s.wrapped);
}

QTEST_GUILESS_MAIN(TestFindNext)
#include "tst_FindNext.moc"
