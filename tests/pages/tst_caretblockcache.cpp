/*
 * Moves the caret of a RichTextEdit between short and long paragraphs and checks that glyphs are
 * kept only for a long paragraph holding the caret. The cache is reached as a child object of the
 * editor and follows caret moves and edits by itself; the tests never call it except to ask
 * holding(). The riskiest case is a held paragraph that vanishes during an edit, which is tried in
 * four ways.
 */
#include "pages/CaretBlockCache.h"
#include "pages/RichTextEdit.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The word with its space has 6 characters. Division drops at most 5 characters and ten more words
// add 60, so the text always exceeds the limit: a limit of 1000 would give 166 + 10 words, or 1056
// characters.
const QString longText = QString(QStringLiteral("слово ")).repeated(CaretBlockCache::longParagraph / 6 + 10);

// Three paragraphs: short, long, short.
void fill(RichTextEdit &edit)
{
    edit.setPlainText(QStringLiteral("начало\n") + longText + QStringLiteral("\nконец"));
}

// The offset counts from the start of the paragraph. It must stay within it, as the cursor would
// otherwise run on into the next one.
void caretTo(RichTextEdit &edit, int blockNumber, int offset = 0)
{
    QTextCursor c(edit.document()->findBlockByNumber(blockNumber));
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, offset);
    edit.setTextCursor(c);
}

// Gives null if the editor has no such child.
CaretBlockCache *cacheOf(RichTextEdit &edit)
{
    return edit.findChild<CaretBlockCache *>();
}

} // namespace

class TestCaretBlockCache : public QObject
{
    Q_OBJECT
private slots:
    void followsTheCaret();
    void heldParagraphGoes_data();
    void heldParagraphGoes();
    void growingParagraphIsHeld();
};

void TestCaretBlockCache::followsTheCaret()
{
    RichTextEdit edit;
    fill(edit);
    CaretBlockCache *cache = cacheOf(edit);
    QVERIFY(cache);
    const QTextBlock longBlock = edit.document()->findBlockByNumber(1);

    caretTo(edit, 0);
    QVERIFY(!cache->holding());
    caretTo(edit, 1, 100);
    QVERIFY(cache->holding());
    // Asks the layout itself as well, since holding() only tells what the cache believes.
    QVERIFY(longBlock.layout()->cacheEnabled());
    caretTo(edit, 1, 5000); // the same paragraph
    QVERIFY(cache->holding());
    caretTo(edit, 2);
    QVERIFY(!cache->holding());
    // Leaving the paragraph must also switch off caching in its layout, or each long paragraph
    // visited would keep its glyphs.
    QVERIFY(!longBlock.layout()->cacheEnabled());
    caretTo(edit, 1);
    QVERIFY(longBlock.layout()->cacheEnabled());
}

// The paragraph whose glyphs are kept disappears under the cache; nothing may touch it
// afterwards, and typing goes on.
void TestCaretBlockCache::heldParagraphGoes_data()
{
    // The number selects the case in the switch of the test.
    QTest::addColumn<int>("how");
    QTest::newRow("all text removed") << 0;
    QTest::newRow("joined to the paragraph before") << 1;
    QTest::newRow("page cleared") << 2;
    QTest::newRow("another page set") << 3;
}

void TestCaretBlockCache::heldParagraphGoes()
{
    QFETCH(int, how);
    RichTextEdit edit;
    fill(edit);
    CaretBlockCache *cache = cacheOf(edit);
    caretTo(edit, 1);
    QVERIFY(cache->holding());
    // The caret is at the very start of the long paragraph, so deleting one character backwards in
    // case 1 removes the paragraph break.
    QTextCursor c = edit.textCursor();
    switch (how) {
    case 0:
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        break;
    case 1:
        c.deletePreviousChar(); // the long paragraph's text moves into the first one
        break;
    case 2:
        edit.document()->clear();
        break;
    case 3:
        edit.setPlainText(QStringLiteral("другая"));
        break;
    }
    // A cursor without a document can't be set, so a new one at the start takes its place.
    edit.setTextCursor(c.isNull() ? QTextCursor(edit.document()) : c);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QVERIFY(edit.toPlainText().contains(QStringLiteral("ab")));
    // Visiting the first and last paragraphs makes the cache choose again after the change. In the
    // joined case two paragraphs remain and the caret ends in the short last one, so nothing may
    // be held; in the others a single short paragraph is left.
    caretTo(edit, 0);
    caretTo(edit, edit.document()->blockCount() - 1);
    // After joining, the first paragraph is the long one and holds the caret's glyphs.
    QCOMPARE(cache->holding(), edit.textCursor().block().length() >= CaretBlockCache::longParagraph);
}

void TestCaretBlockCache::growingParagraphIsHeld()
{
    RichTextEdit edit;
    edit.setPlainText(QStringLiteral("коротко"));
    CaretBlockCache *cache = cacheOf(edit);
    edit.moveCursor(QTextCursor::End);
    QVERIFY(!cache->holding());
    // The caret stays in the same paragraph, so the cache has to notice the new length and not
    // just a change of paragraph.
    edit.insertPlainText(longText);
    QVERIFY(cache->holding());
    // Cut back under the limit, it is an ordinary paragraph again.
    QTextCursor c = edit.textCursor();
    // The caret stands at the end after the insertion, so this selects the whole paragraph, the
    // first word included, and leaves it empty.
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    edit.setTextCursor(c);
    QVERIFY(!cache->holding());
}

QTEST_MAIN(TestCaretBlockCache)
#include "tst_caretblockcache.moc"
