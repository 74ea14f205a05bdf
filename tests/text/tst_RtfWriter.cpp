// The writer's RTF read back: text and formatting survive, and a second save is identical.
#include "RtfTestSupport.h"
#include "text/RtfWriter.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Setting both family and size means a run does not depend on the default font of the document it
// lands in.
QTextCharFormat run(const QString &family, qreal points)
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
}

// Save, load into a fresh document, and check that saving that gives the same bytes.
QByteArray roundTrip(const QTextDocument &original, QTextDocument *loaded)
{
    const QByteArray rtf = RtfWriter::write(original);
    RtfReader::read(rtf, loaded);
    const QByteArray again = RtfWriter::write(*loaded);
    // Callers see a mismatch as an empty array, which they test with isEmpty(). Both saves go to
    // the log because the return value no longer tells how they differ.
    if (again != rtf)
        qWarning().noquote() << "first save:\n" << rtf << "\nsecond save:\n" << again;
    return again == rtf ? rtf : QByteArray();
}

} // namespace

// Qt Test runs each _data slot before the test of the same name and calls that test once per row.
// QFETCH finds a column by its name and type, so both must match addColumn().
class tst_RtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void unicodeText_data();
    void unicodeText();
    void formatting();
    void emptyParagraphKeepsItsFormat();
    void encoding_data();
    void encoding();
    void writesOnlyChanges();
    void readWriteRead_data();
    void readWriteRead();
};

void tst_RtfWriter::unicodeText_data()
{
    QTest::addColumn<QString>("text");

    // Even an empty document must give some bytes, since roundTrip() uses an empty array for
    // failure.
    QTest::newRow("empty") << QString();
    QTest::newRow("Cyrillic") << QStringLiteral("Привет, мир! Ёлка, №5, «кавычки» — тире");
    QTest::newRow("Greek") << QStringLiteral("Ελληνικά κείμενα");
    QTest::newRow("CJK") << QStringLiteral("中文字符 日本語のテキスト 한국어");
    // These lie outside the 16-bit range, so QString holds surrogate pairs; the family is three
    // such pairs held together by zero-width joiners.
    QTest::newRow("emoji") << QStringLiteral("😀👍🏽 👨‍👩‍👧 end");
    QTest::newRow("Hebrew and Arabic") << QStringLiteral("שלום مرحبا");
    QTest::newRow("Western") << QStringLiteral("café naïve Straße ©®€ ½");
    QTest::newRow("tabs") << QStringLiteral("a\tb\t\tc\t");
    // insertText() starts a new block at each \n, so this makes four blocks, the middle two empty.
    QTest::newRow("empty paragraphs") << QStringLiteral("a\n\n\nb");
    QTest::newRow("trailing empty line") << QStringLiteral("a\n");
    QTest::newRow("two trailing empty lines") << QStringLiteral("a\n\n");
    QTest::newRow("only a line break") << QStringLiteral("\n");
    QTest::newRow("leading empty line") << QStringLiteral("\nx");
    QTest::newRow("RTF syntax as text") << QStringLiteral("{\\rtf1 \\par} \\'cf \\u1055?");
    QTest::newRow("digits and ? after a \\u") << QStringLiteral("中1?2 α?");
    // RTF swallows one space after a control word, so the text's own leading spaces survive only
    // if a separate delimiter is written.
    QTest::newRow("spaces after formatting") << QStringLiteral("  two spaces, then one ");
    QTest::newRow("line separator") << QStringLiteral(u"a\u2028b\u2028");
    QTest::newRow("no-break space and soft hyphen") << QStringLiteral(u"a\u00a0b\u00adc");
}

void tst_RtfWriter::unicodeText()
{
    QFETCH(QString, text);
    QTextDocument original;
    QTextCursor(&original).insertText(text, run(QStringLiteral("Arial"), 10));
    QTextDocument loaded;
    // Equal bytes are not enough: if text were dropped on the first save, the second save would
    // still match it. The comparisons with the original below catch that.
    QVERIFY(!roundTrip(original, &loaded).isEmpty());
    QCOMPARE(contents(loaded), contents(original));
    QCOMPARE(loaded.toPlainText(), original.toPlainText());
}

void tst_RtfWriter::formatting()
{
    QTextDocument original;
    QTextCursor c(&original);
    QTextCharFormat bold = run(QStringLiteral("Times New Roman"), 14);
    bold.setFontWeight(QFont::Bold);
    // RTF stores font sizes in half points, so 8.5 becomes the whole number 17 and loses nothing.
    QTextCharFormat italic = run(QStringLiteral("Arial"), 8.5);
    italic.setFontItalic(true);
    italic.setForeground(QColor(200, 10, 20));
    // A semicolon ends an entry in the RTF font table, so a family name that contains one, and
    // Cyrillic letters too, must be written so that it reads back whole.
    QTextCharFormat underline = run(QStringLiteral("Шрифт; с точкой"), 12);
    underline.setFontUnderline(true);
    underline.setBackground(QColor(255, 255, 0));
    QTextCharFormat strike = run(QStringLiteral("Courier New"), 20);
    strike.setFontStrikeOut(true);
    // The same colour as in italic, so two runs in different paragraphs share it.
    strike.setForeground(QColor(200, 10, 20));
    QTextCharFormat super = run(QStringLiteral("Arial"), 9);
    super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);

    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    // A new document already has one block, so the first paragraph is formatted in place; the
    // later ones come from insertBlock().
    c.setBlockFormat(centre);
    c.insertText(QStringLiteral("Жирный "), bold);
    c.insertText(QStringLiteral("курсив"), italic);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(48);
    // A negative indent makes a hanging first line: it starts at 48 - 24 = 24, left of the lines
    // below it.
    right.setTextIndent(-24);
    right.setTopMargin(8);
    right.setBottomMargin(16);
    c.insertBlock(right);
    c.insertText(QStringLiteral("подчёркнутый"), underline);
    c.insertText(QStringLiteral(" зачёркнутый"), strike);
    QTextBlockFormat justify;
    justify.setAlignment(Qt::AlignJustify);
    justify.setRightMargin(24);
    c.insertBlock(justify);
    c.insertText(QStringLiteral("x"), run(QStringLiteral("Arial"), 9));
    c.insertText(QStringLiteral("2"), super);
    // The plain format after a justified paragraph checks that neither the alignment nor the right
    // margin of 24 carries over.
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("left"), italic);

    QTextDocument loaded;
    QVERIFY(!roundTrip(original, &loaded).isEmpty());
    QCOMPARE(contents(loaded), contents(original));
    // characterCount() includes the final paragraph separator, which this loop leaves out.
    for (int i = 0; i < original.characterCount() - 1; ++i)
        QCOMPARE(describe(formatAt(loaded, i)), describe(formatAt(original, i)));
    // Compared before the loop, because a missing block would be returned as an invalid one with a
    // default format, and the failure would be harder to read.
    QCOMPARE(loaded.blockCount(), original.blockCount());
    for (int b = 0; b < original.blockCount(); ++b)
        QCOMPARE(describe(loaded.findBlockByNumber(b).blockFormat()),
                 describe(original.findBlockByNumber(b).blockFormat()));
}

// An empty line keeps its size and colour, so its height survives.
void tst_RtfWriter::emptyParagraphKeepsItsFormat()
{
    QTextDocument original;
    QTextCursor c(&original);
    c.insertText(QStringLiteral("a"), run(QStringLiteral("Arial"), 10));
    QTextCharFormat big = run(QStringLiteral("Arial"), 36);
    big.setForeground(QColor(0, 0, 255));
    // With no text in this block, the size and colour exist only in the block's own character
    // format, which is what the last comparison reads.
    c.insertBlock(QTextBlockFormat(), big);
    c.insertBlock(QTextBlockFormat(), run(QStringLiteral("Arial"), 10));
    c.insertText(QStringLiteral("b"));

    QTextDocument loaded;
    QVERIFY(!roundTrip(original, &loaded).isEmpty());
    QCOMPARE(contents(loaded), QStringLiteral("a\n\nb"));
    QCOMPARE(describe(loaded.findBlockByNumber(1).charFormat()),
             QStringLiteral("Arial 36 fg#0000ff"));
}

void tst_RtfWriter::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("Cyrillic as \\u, Windows-1251 bytes after")
        << QStringLiteral("При№") << QByteArray(R"(\u1055\'cf\u1088\'f0\u1080\'e8\u8470\'b9)");
    QTest::newRow("Greek as \\u") << QStringLiteral("α") << QByteArray(R"(\u945\'3f)");
    QTest::newRow("above 32767 negative") << QStringLiteral(u"\ufb01")
                                          << QByteArray(R"(\u-1279\'3f)");
    QTest::newRow("surrogate pair as two \\u") << QStringLiteral("😀")
                                               << QByteArray(R"(\u-10179\'3f\u-8704\'3f)");
    QTest::newRow("RTF syntax escaped") << QStringLiteral("{\\}") << QByteArray(R"(\{\\\})");
    QTest::newRow("tab and line") << QStringLiteral(u"a\tb\u2028c")
                                  << QByteArray(R"(a\tab b\line c)");
}

void tst_RtfWriter::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    const QByteArray rtf = RtfWriter::write(document);
    // The \'xx bytes mean the right letters only under code page 1251, so the header and the first
    // font's charset must both announce it.
    QVERIFY(rtf.startsWith(R"({\rtf1\ansi\ansicpg1251\deff0)"));
    QVERIFY(rtf.contains(R"({\fonttbl{\f0\fnil\fcharset204 )"));
    // The output must be plain printable ASCII plus line ends, so every other character has to
    // appear as an escape.
    for (const char ch : rtf)
        QVERIFY2((uchar(ch) >= 0x20 && uchar(ch) < 0x7f) || ch == '\r' || ch == '\n', rtf);
    QVERIFY2(rtf.contains(written), rtf);
}

void tst_RtfWriter::writesOnlyChanges()
{
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat bold = run(QStringLiteral("Arial"), 10);
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("one\ntwo\nthree"), bold);
    const QString rtf = QString::fromLatin1(RtfWriter::write(document));
    // The lookahead skips longer words such as \blue in a colour table but would still count \b0,
    // so bold may be neither repeated nor switched off between paragraphs.
    QCOMPARE(rtf.count(QRegularExpression(R"(\\b(?![a-z]))")), 1);
    QCOMPARE(rtf.count(QStringLiteral("\\pard")), 1);
    // 10 points are 20 half points.
    QCOMPARE(rtf.count(QStringLiteral("\\fs20")), 1);
    // The last paragraph gets its \par too, hence three for three lines. The line end in the
    // pattern keeps \pard from being counted.
    QCOMPARE(rtf.count(QStringLiteral("\\par\r\n")), 3);
}

// Text boxes and notes read as paragraphs of the page: a page read, saved and read again
// shows the same, and its second save is the first.
void tst_RtfWriter::readWriteRead_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("shown");

    // The box splits the paragraph around it, and its \shprslt part, a second copy for older
    // readers, must not show up as text.
    QTest::newRow("text box")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 before{\shp{\*\shpinst)"
                      R"({\shptxt \pard\qc\b in the box\par second}}{\shprslt copy}}after\par})")
        << QStringLiteral("before\nin the box\nsecond\nafter");
    // Marks are numbered in order of appearance and the note texts follow the page. The second
    // note has no \chftn, yet it still gets [2] in both places.
    QTest::newRow("notes")
        << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 a{\super\chftn{\footnote\pard)"
                      R"({\super\chftn} one\par two}}b{\footnote\ftnalt \i three}\par})")
        << QStringLiteral("a[1]b[2]\n[1] one\ntwo\n[2] three");
    // The older drawing form of a text box. The note inside it is still listed after the whole
    // page, and y ends its paragraph without a \par.
    QTest::newRow("box and note, no final par")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 x{\*\do{\dptxbxtext box{\footnote n}}}y})")
        << QStringLiteral("x\nbox[1]\ny\n[1] n");
}

void tst_RtfWriter::readWriteRead()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, shown);
    QTextDocument read;
    RtfReader::read(rtf, &read);
    // The first reading is checked before any saving, so a reader error is not mistaken for a
    // writer error.
    QCOMPARE(contents(read), shown);
    QTextDocument again;
    QVERIFY(!roundTrip(read, &again).isEmpty());
    QCOMPARE(contents(again), shown);
    // The input is raw RTF, so the formats of the first reading serve as the reference.
    for (int i = 0; i < read.characterCount() - 1; ++i)
        QCOMPARE(describe(formatAt(again, i)), describe(formatAt(read, i)));
}

QTEST_MAIN(tst_RtfWriter)
#include "tst_RtfWriter.moc"
