// A page too tall for one layout is shown in parts: split at paragraphs by estimated lines,
// one part shown and laid out at a time, the whole page saved as if unsplit, and every part
// reached from the keyboard.
#include "PageFolder.h"
#include "pages/PageController.h"
#include "pages/PageParts.h"
#include "pages/PartNavigator.h"
#include "pages/RichTextEdit.h"
#include "platform/Messages.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// `count` paragraphs of `length` characters each (the last one without a line end).
QString paragraphs(int count, int length)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString(length, QLatin1Char('a' + i % 26)) + QLatin1Char('\n');
    text.chop(1);
    return text;
}

// Blocks shown, as the range of their positions; -1s when none, -2s when not one run.
QPair<int, int> shownRange(const QTextDocument &doc)
{
    int first = -1;
    int end = -1;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible())
            continue;
        if (first < 0)
            first = b.position();
        else if (end != b.position())
            return {-2, -2};
        end = b.position() + b.length();
    }
    return {first, end};
}

qreal laidOutHeight(QTextDocument &doc)
{
    doc.setTextWidth(400);
    return doc.documentLayout()->documentSize().height();
}

// The part's own text laid out alone.
qreal heightAlone(const QTextDocument &page, int from, int to)
{
    QTextCursor part(const_cast<QTextDocument *>(&page));
    part.setPosition(from);
    part.setPosition(to - 1, QTextCursor::KeepAnchor); // without its last line end
    QTextDocument alone;
    alone.setDefaultFont(page.defaultFont());
    QTextCursor(&alone).insertFragment(part.selection());
    return laidOutHeight(alone);
}

} // namespace

class TestPageParts : public QObject
{
    Q_OBJECT
private slots:
    // Parts hold whole paragraphs up to the estimated lines allowed; a paragraph taller
    // than that is a part of its own. Taken piece by piece as a load does, or at once, the
    // parts are the same.
    void splitsByEstimatedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("parts");
        QTest::newRow("one-character lines") << paragraphs(1000, 1) << 100 << 10;
        QTest::newRow("long paragraphs") << paragraphs(30, 600) << 100 << 4;
        QTest::newRow("under the budget") << paragraphs(99, 5) << 100 << 1;
        QTest::newRow("a paragraph taller than a part")
            << paragraphs(1, 60000) + QLatin1Char('\n') + paragraphs(10, 3) << 100 << 2;
    }
    void splitsByEstimatedLines()
    {
        QFETCH(QString, text);
        QFETCH(int, budget);
        QFETCH(int, parts);
        QTextDocument whole;
        whole.setPlainText(text);
        PageParts atOnce(&whole);
        atOnce.setLineBudget(budget);
        atOnce.take(true);
        QCOMPARE(atOnce.count(), parts);

        QTextDocument pieces;
        PageParts inPieces(&pieces);
        inPieces.setLineBudget(budget);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); i += 7) {
            QTextCursor end(&pieces);
            end.movePosition(QTextCursor::End);
            end.insertText(lines.mid(i, 7).join(QLatin1Char('\n')) +
                           (i + 7 < lines.size() ? QStringLiteral("\n") : QString()));
            inPieces.take(i + 7 >= lines.size());
        }
        QCOMPARE(pieces.toPlainText(), text);
        QCOMPARE(inPieces.count(), parts);
        for (int k = 0; k < parts; ++k) {
            QCOMPARE(inPieces.startOf(k), atOnce.startOf(k));
            const QTextBlock first = whole.findBlock(atOnce.startOf(k));
            QCOMPARE(first.position(), atOnce.startOf(k)); // at a paragraph
            int lines = 0;
            int blocks = 0;
            for (QTextBlock b = first; b.isValid() && b.position() < atOnce.endOf(k);
                 b = b.next(), ++blocks)
                lines += PageParts::estimatedLines(b.length());
            QVERIFY2(lines <= budget || blocks == 1, qPrintable(QString::number(k)));
        }
        // Only the first part is shown.
        QCOMPARE(shownRange(whole), qMakePair(0, atOnce.endOf(0)));
    }

    // The part shown is all the layout sees: the page is as tall as that part alone, and
    // the part chosen takes its place.
    void layoutSeesOnlyThePartShown()
    {
        QTextDocument page;
        page.setPlainText(paragraphs(400, 90));
        PageParts parts(&page);
        parts.setLineBudget(200);
        parts.take(true);
        QCOMPARE(parts.count(), 4);
        QCOMPARE(laidOutHeight(page), heightAlone(page, 0, parts.endOf(0)));
        QSignalSpy shown(&parts, &PageParts::shown);
        parts.show(2);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(parts.current(), 2);
        QCOMPARE(shownRange(page), qMakePair(parts.startOf(2), parts.endOf(2)));
        QCOMPARE(laidOutHeight(page), heightAlone(page, parts.startOf(2), parts.endOf(2)));
        QCOMPARE(parts.partOf(page.characterCount() - 1), 3);
        QCOMPARE(parts.partOf(parts.startOf(1)), 1);
        QCOMPARE(parts.partOf(parts.startOf(1) - 1), 0);
    }

    // A page in parts is saved byte for byte as the same page unsplit, with the edits made
    // in any part, and reads back whole.
    void savedAsTheUnsplitPage()
    {
        const auto fill = [](QTextDocument *doc) {
            QTextCursor c(doc);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            for (int i = 0; i < 300; ++i) {
                c.insertText(QStringLiteral("строка %1 ").arg(i));
                c.insertText(QStringLiteral("жирно"), bold);
                c.insertText(QStringLiteral(" и дальше"), QTextCharFormat());
                c.insertBlock();
            }
        };
        const auto edit = [](QTextDocument *doc, int position) {
            QTextCursor c(doc);
            c.setPosition(position);
            c.insertText(QStringLiteral("вписано"));
        };
        QTextDocument split;
        fill(&split);
        QTextDocument unsplit;
        fill(&unsplit);
        PageParts parts(&split);
        parts.setLineBudget(50);
        parts.take(true);
        QVERIFY(parts.count() > 3);
        QCOMPARE(RtfWriter::write(split), RtfWriter::write(unsplit));
        parts.show(2);
        const int inPart = parts.startOf(2) + 3;
        edit(&split, inPart);
        edit(&unsplit, inPart);
        const QByteArray bytes = RtfWriter::write(split);
        QCOMPARE(bytes, RtfWriter::write(unsplit));
        QTextDocument back;
        RtfReader::read(bytes, &back);
        QCOMPARE(back.toPlainText(), unsplit.toPlainText());
    }

    // Text typed at the start of a part stays in it; a new paragraph at the end of a part
    // stays in that part; another page read in ends the parts and is all shown.
    void partsFollowTheEdits()
    {
        QTextDocument page;
        page.setPlainText(paragraphs(300, 10));
        PageParts parts(&page);
        parts.setLineBudget(100);
        parts.take(true);
        QCOMPARE(parts.count(), 3);
        parts.show(1);
        const int start = parts.startOf(1);
        QTextCursor c(&page);
        c.setPosition(start);
        c.insertText(QStringLiteral("начало"));
        QCOMPARE(parts.startOf(1), start);
        QCOMPARE(parts.partOf(start), 1);
        c.setPosition(parts.endOf(1) - 1); // the end of the part's last paragraph
        c.insertBlock();
        QCOMPARE(parts.partOf(c.position()), 1);
        QVERIFY(c.block().isVisible());

        page.setPlainText(paragraphs(50, 10));
        QCOMPARE(parts.count(), 1);
        QCOMPARE(shownRange(page), qMakePair(0, page.characterCount()));
    }

    // The page in the window: the notice tells the part; Ctrl+End reaches the last line
    // of the page and Ctrl+Home its first; a caret sent into a hidden part shows it; what is
    // typed anywhere, also while a part is laid out, is saved with the whole page.
    void everyPartIsReachedAndSaved()
    {
        qputenv("PLUMKA_PART_LINES", "3000");
        PageFolder folder;
        QString bigText;
        for (int i = 0; i < 20000; ++i)
            bigText += QStringLiteral("строка %1\n").arg(i);
        bigText.chop(1);
        const QString big = QStringLiteral("Большая.rtf");
        folder.write(big, bigText);
        RichTextEdit text;
        text.resize(300, 200);
        text.show();
        RecordedMessages messages;
        PageController pages(&text, folder.dir.path(), &messages);
        qunsetenv("PLUMKA_PART_LINES");
        QSignalSpy finished(&pages, &PageController::pageLoadFinished);
        pages.setCurrentPagePath(folder.path(big));
        pages.store().setPageLoaded(false);
        QVERIFY(pages.loadCurrentPage() && pages.loading());
        QVERIFY(finished.wait(60000));
        PartNavigator *nav = pages.parts();
        QCOMPARE(nav->partCount(), 7);
        QCOMPARE(nav->noticeLines().size(), 1);
        QVERIFY(nav->noticeLines().first().contains(QStringLiteral("часть 1 из 7")));
        QCOMPARE(text.document()->toPlainText(), bigText);

        // Keys typed while the part is laid out go in once the caret is there.
        const int end = text.document()->characterCount() - 1;
        QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(nav->switching());
        QTest::keyClicks(&text, QStringLiteral(" the end"));
        QTRY_VERIFY_WITH_TIMEOUT(!nav->switching(), 30000);
        QCOMPARE(text.textCursor().block().position() + text.textCursor().block().length() - 1,
                 text.document()->characterCount() - 1);
        QCOMPARE(text.textCursor().position(), end + 8);
        QVERIFY(text.textCursor().block().isVisible());
        QVERIFY(nav->noticeLines().first().contains(QStringLiteral("часть 7 из 7")));

        // A save while a part is laid out takes the keys typed meanwhile.
        QTest::keyClick(&text, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(nav->switching());
        QTest::keyClicks(&text, QStringLiteral("top "));
        QVERIFY(pages.saveCurrentPage());
        QVERIFY(!nav->switching());
        QCOMPARE(folder.read(big), QStringLiteral("top ") + bigText + QStringLiteral(" the end"));
        QCOMPARE(text.textCursor().position(), 4);
        QVERIFY(text.textCursor().block().isVisible());

        // As find does: the caret put in a hidden part shows that part.
        const int found = text.document()->find(QStringLiteral("строка 10000")).selectionStart();
        QVERIFY(found > 0);
        QTextCursor match(text.document());
        match.setPosition(found);
        text.setTextCursor(match);
        QTRY_VERIFY_WITH_TIMEOUT(!nav->switching(), 30000);
        QCOMPARE(text.textCursor().position(), found);
        QVERIFY(text.textCursor().block().isVisible());
        QVERIFY(nav->noticeLines().first().contains(QStringLiteral("часть 4 из 7")));

        QTest::keyClicks(&text, QStringLiteral("found "));
        QVERIFY(pages.saveCurrentPage());
        QVERIFY(folder.read(big).contains(QStringLiteral("found строка 10000\n")));
    }
};

QTEST_MAIN(TestPageParts)
#include "tst_pageparts.moc"
