/*
 * Checks search and replacement directly on a QTextDocument, without a widget. Find returns one
 * match as a cursor, null if there is none; press selects the first match, replaces it or replaces
 * all, depending on its two flags; replaceAll does the last alone and returns the count. Two ways
 * of counting meet here: cursor positions start at 0, while the startIndex of a press starts at 1
 * and keeps 0 for no position.
 */
#include "editing/FindReplace.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class TestFindReplace : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void pressSelectsTheFirstMatchEveryTime();
    void replaceOnePerPressFromTheLeft();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStepAndKeepsFormatting();
};

void TestFindReplace::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("index");

    QTest::newRow("letter case ignored") << "xABCx" << "abc" << 0 << 1;
    QTest::newRow("inside words") << "subtext" << "text" << 0 << 3;
    // The search begins inside the first ab, behind its a, so the match is the one at 3.
    QTest::newRow("from a later index") << "ab ab" << "ab" << 1 << 3;
    // A paragraph break takes one position: one fills 0 to 2, two fills 4 to 6, and three begins
    // at 8.
    QTest::newRow("in a later paragraph") << "one\ntwo\nthree" << "THREE" << 0 << 8;
    QTest::newRow("Cyrillic case") << "Привет МИР" << "мир" << 0 << 7;
    // The text does contain these characters in a row, but a match has to lie within one
    // paragraph.
    QTest::newRow("not across paragraphs") << "ab\ncd" << "b\nc" << 0 << -1;
    QTest::newRow("none") << "abc" << "x" << 0 << -1;
    // Empty search text matches nowhere; a match of no length could keep a replacing loop on one
    // spot.
    QTest::newRow("empty search text") << "abc" << "" << 0 << -1;
}

void TestFindReplace::find()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, from);
    QFETCH(int, index);

    QTextDocument document(text);
    const QTextCursor match = FindReplace::Find(&document, what, from);
    // A null cursor stands for no match and is compared as -1.
    QCOMPARE(match.isNull() ? -1 : match.selectionStart(), index);
    if (!match.isNull())
        QCOMPARE(match.selectedText().toLower(), what.toLower());
}

void TestFindReplace::pressSelectsTheFirstMatchEveryTime()
{
    QTextDocument document(QStringLiteral("xABCx abc"));
    for (int press = 0; press < 2; ++press) {
        // The first flag asks for replacement, the second for all matches; with both false the
        // document stays as it is and the match is selected.
        const auto result = FindReplace::press(&document, QStringLiteral("abc"), {}, false, false);
        QCOMPARE(result.selection.selectionStart(), 1);
        QCOMPARE(result.selection.selectionEnd(), 4);
        // The selection from 1 to 4 is reported as position 2, since startIndex counts from 1.
        QCOMPARE(FindReplace::statusText(result.startIndex, FindReplace::textLength(&document)),
                 QStringLiteral("Текущая позиция: 2 из 9"));
    }
    const auto none = FindReplace::press(&document, QStringLiteral("zzz"), {}, false, false);
    QVERIFY(none.selection.isNull());
    QCOMPARE(FindReplace::statusText(none.startIndex, 9), QStringLiteral("Текст не найден"));
}

void TestFindReplace::replaceOnePerPressFromTheLeft()
{
    QTextDocument document(QStringLiteral("a-A-a"));
    // Each replacement lengthens the text by one: the A moves from index 2 to 3 and is reported as
    // 4, the last a moves from 4 to 6 and is reported as 7.
    const QList<int> positions{1, 4, 7};
    for (int position : positions) {
        const auto result = FindReplace::press(&document, QStringLiteral("a"), QStringLiteral("bb"), true, false);
        QCOMPARE(result.startIndex, position);
        QCOMPARE(result.replaced, 1);
        // The caret stands after the replacement, as after typing it.
        QVERIFY(!result.selection.hasSelection());
        // The match starts at position - 1 and the replacement has two letters, which puts the
        // caret at position + 1.
        QCOMPARE(result.selection.position(), position + 1);
    }
    QCOMPARE(document.toPlainText(), QStringLiteral("bb-bb-bb"));
    QCOMPARE(FindReplace::press(&document, QStringLiteral("a"), QStringLiteral("bb"), true, false).startIndex, 0);
}

void TestFindReplace::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("every match") << "Cat cAT\ncat" << "cat" << "dog" << "dog dog\ndog" << 3;
    // The search resumes behind the inserted text, so the new letters are not matched again and
    // the count stays 3.
    QTest::newRow("replacement holds the search text") << "a a a" << "a" << "aa" << "aa aa aa" << 3;
    QTest::newRow("replacement holds it further in") << "xa" << "a" << "ba" << "xba" << 1;
    QTest::newRow("removal joins a new match") << "abab" << "ab" << "" << "" << 2;
    // The match at 0 uses up two letters; the single a left over is too short for another.
    QTest::newRow("overlapping matches, left first") << "aaa" << "aa" << "b" << "ba" << 1;
    QTest::newRow("none") << "abc" << "x" << "y" << "abc" << 0;
    QTest::newRow("empty search text") << "abc" << "" << "y" << "abc" << 0;
}

void TestFindReplace::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, expected);
    QFETCH(int, count);

    QTextDocument document(text);
    const auto result = FindReplace::press(&document, what, with, true, true);
    QCOMPARE(result.replaced, count);
    // Stays 0 even when matches were replaced, because no single position applies; the count is in
    // replaced.
    QCOMPARE(result.startIndex, 0);
    QCOMPARE(document.toPlainText(), expected);
}

// "a two " plain, "two B two" bold, " tw" plain, "o end" bold: matches inside plain and
// bold runs, two in one run, and one across a change of format.
void TestFindReplace::replaceAllIsOneUndoStepAndKeepsFormatting()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("a two "), plain);
    cursor.insertText(QStringLiteral("two B two"), bold);
    cursor.insertText(QStringLiteral(" tw"), plain);
    cursor.insertText(QStringLiteral("o end"), bold);
    const QString before = document.toPlainText();
    // Drops the steps that built the text, so the one undo below can only take back the
    // replacement, and an empty stack after it proves that it was a single step.
    document.clearUndoRedoStacks();

    QCOMPARE(FindReplace::replaceAll(&document, QStringLiteral("TWO"), QStringLiteral("2")), 4);
    QCOMPARE(document.toPlainText(), QStringLiteral("a 2 2 B 2 2 end"));
    // Collects one mark per character, b for bold and a dot for plain, to be laid beside the text
    // "a 2 2 B 2 2 end": four plain, five bold, the plain blank, then five bold.
    QString weights;
    for (int i = 0; i < FindReplace::textLength(&document); ++i) {
        QTextCursor at(&document);
        // A cursor reports the format of the character before it, so i + 1 reads character i.
        at.setPosition(i + 1);
        weights += at.charFormat().fontWeight() == QFont::Bold ? QLatin1Char('b') : QLatin1Char('.');
    }
    // The match across the change takes the format of its last character, as typing over
    // it would.
    QCOMPARE(weights, QStringLiteral("....bbbbb.bbbbb"));

    document.undo();
    QCOMPARE(document.toPlainText(), before);
    QVERIFY(!document.isUndoAvailable());
}

QTEST_MAIN(TestFindReplace)
#include "tst_FindReplace.moc"
