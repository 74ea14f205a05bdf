#include "history/IncomingVersion.h"
#include "history/ParagraphMerge.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "text/RtfReader.h"
#include "text/RtfWriter.h"

// The three-way paragraph merge and the choice between two versions of one page.
class TestParagraphMerge : public QObject
{
    Q_OBJECT
private slots:
    void merge_data();
    void merge();
    void decide_data();
    void decide();
    void mergedPageKeepsFormatting();
};

namespace {

QByteArray rtf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return RtfWriter::write(doc);
}

} // namespace

void TestParagraphMerge::merge_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("merged"); // "<conflict>" when no merge is made

    QTest::newRow("only ours changed") << "a|b|c" << "a|B|c" << "a|b|c" << "a|B|c";
    QTest::newRow("only theirs changed") << "a|b|c" << "a|b|c" << "a|b|c|d" << "a|b|c|d";
    QTest::newRow("different paragraphs") << "a|b|c" << "A|b|c" << "a|b|C" << "A|b|C";
    QTest::newRow("neighbouring paragraphs") << "a|b|c" << "a|B|c" << "a|b|C" << "a|B|C";
    QTest::newRow("same paragraph") << "a|b|c" << "a|B1|c" << "a|B2|c" << "<conflict>";
    QTest::newRow("same change on both") << "a|b|c" << "a|B|c" << "a|B|c" << "a|B|c";
    QTest::newRow("both add at the end, ordered by text")
        << "a|b" << "a|b|zz" << "a|b|yy" << "a|b|yy|zz";
    QTest::newRow("both add at the end, the other way round")
        << "a|b" << "a|b|yy" << "a|b|zz" << "a|b|yy|zz";
    QTest::newRow("insert inside a paragraph range the other replaced")
        << "a|b|c|d" << "a|X|d" << "a|b|new|c|d" << "<conflict>";
    QTest::newRow("one deletes, the other changes elsewhere")
        << "a|b|c|d" << "a|c|d" << "a|b|c|D" << "a|c|D";
    QTest::newRow("one deletes what the other changed") << "a|b|c" << "a|c" << "a|B|c"
                                                        << "<conflict>";
    QTest::newRow("empty base") << "" << "ours" << "theirs" << "<conflict>";
}

void TestParagraphMerge::merge()
{
    QFETCH(QString, base);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    const QStringList b = base.split('|'), o = ours.split('|'), t = theirs.split('|');
    const auto picks = ParagraphMerge::merge(b, o, t);
    QCOMPARE(picks ? ParagraphMerge::textOf(*picks, b, o, t).join('|') : QStringLiteral("<conflict>"),
             merged);
    // The other machine merges the same versions with the sides swapped: the same page.
    const auto swapped = ParagraphMerge::merge(b, t, o);
    QCOMPARE(swapped ? ParagraphMerge::textOf(*swapped, b, t, o).join('|')
                     : QStringLiteral("<conflict>"),
             merged);
}

void TestParagraphMerge::decide_data()
{
    QTest::addColumn<QString>("earlier"); // older versions, newest first, ';' between
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("page"); // the page's text afterwards, "" to leave the file

    using V = IncomingVersion::Verdict;
    QTest::newRow("theirs from ours") << "a" << "a|mine" << "a|mine|theirs" << int(V::TakeTheirs)
                                      << "";
    QTest::newRow("theirs from the older base")
        << "a" << "a|mine" << "theirs|a" << int(V::Merged) << "theirs|a|mine";
    QTest::newRow("identical text") << "a" << "a|b" << "a|b" << int(V::Same) << "";
    QTest::newRow("theirs is the older version") << "a" << "a|mine" << "a" << int(V::KeepOurs)
                                                 << "a|mine";
    QTest::newRow("no history: taken up as before") << "" << "a|mine" << "b|theirs"
                                                    << int(V::TakeTheirs) << "";
    QTest::newRow("the nearest earlier version is the base")
        << "a|one|two;a|one;a" << "a|one|two|mine" << "a|one|theirs" << int(V::Merged)
        << "a|one|theirs|two|mine";
    QTest::newRow("same paragraph changed on both") << "a|b" << "a|mine" << "a|theirs"
                                                   << int(V::OursInPage) << "a|mine";
    QTest::newRow("theirs from ours within the paragraph")
        << "shared" << "shared typed on A" << "shared typed on A then on B" << int(V::TakeTheirs)
        << "";
    QTest::newRow("both typed at the end of one paragraph")
        << "shared" << "shared and A" << "shared and B" << int(V::OursInPage) << "shared and A";
    QTest::newRow("a file cut to nothing") << "a" << "a|mine" << "<nothing>" << int(V::KeepOurs)
                                           << "a|mine";
}

void TestParagraphMerge::decide()
{
    QFETCH(QString, earlier);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(int, verdict);
    QFETCH(QString, page);
    QList<QByteArray> older;
    for (const QString &text : earlier.split(';', Qt::SkipEmptyParts))
        older << rtf(text.split('|').join('\n'));
    const IncomingVersion::Version mine{rtf(ours.split('|').join('\n')), {}};
    const IncomingVersion::Version other{
        theirs == "<nothing>" ? QByteArray() : rtf(theirs.split('|').join('\n')), {}};
    IncomingVersion::Decision d = IncomingVersion::decide(mine, other, older);
    if (verdict == int(IncomingVersion::Verdict::OursInPage) &&
        !IncomingVersion::firstWins(mine.bytes, other.bytes)) {
        // The hash chose the other side: the same split, the versions' places swapped.
        QCOMPARE(int(d.verdict), int(IncomingVersion::Verdict::TheirsInPage));
        QCOMPARE(d.copy.bytes, mine.bytes);
        return;
    }
    QCOMPARE(int(d.verdict), verdict);
    QCOMPARE(IncomingVersion::paragraphsOf(d.page).join('|'), page.isEmpty() ? QString() : page);
}

void TestParagraphMerge::mergedPageKeepsFormatting()
{
    QTextDocument base, ours, theirs;
    base.setHtml(QStringLiteral("<p>общий</p>"));
    ours.setHtml(QStringLiteral("<p>общий</p><p><b>жирный мой</b></p>"));
    theirs.setHtml(QStringLiteral("<p><i>их курсив</i></p><p>общий</p>"));
    const IncomingVersion::Decision d = IncomingVersion::decide(
        {RtfWriter::write(ours), {}}, {RtfWriter::write(theirs), {}}, {RtfWriter::write(base)});
    QCOMPARE(int(d.verdict), int(IncomingVersion::Verdict::Merged));
    QTextDocument merged;
    RtfReader::read(d.page, &merged);
    QCOMPARE(IncomingVersion::paragraphs(merged),
             QStringList({"их курсив", "общий", "жирный мой"}));
    QVERIFY(merged.findBlockByNumber(0).begin().fragment().charFormat().fontItalic());
    QVERIFY(merged.findBlockByNumber(2).begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    // The other machine gets the same bytes from the same two versions.
    const IncomingVersion::Decision there = IncomingVersion::decide(
        {RtfWriter::write(theirs), {}}, {RtfWriter::write(ours), {}}, {RtfWriter::write(base)});
    QCOMPARE(there.page, d.page);
}

QTEST_GUILESS_MAIN(TestParagraphMerge)
#include "tst_paragraphmerge.moc"
