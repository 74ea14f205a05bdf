// Pages that other programs wrote, and pages written for other programs: each rule of
// reading and of writing as one small RTF snippet.
#include "RtfTestSupport.h"
#include "text/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

QByteArray pngHex()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toHex();
}

const QByteArray head = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}"
                        "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fnil\\fcharset2 Wingdings;}}";

QByteArray page(const QByteArray &body)
{
    return head + body + "}";
}

} // namespace

class tst_RtfExchange : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void tableLooks();
    void writes_data();
    void writes();
    void roundTrip_data();
    void roundTrip();
};

void tst_RtfExchange::reads_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");         // where the format is looked at
    QTest::addColumn<QString>("format"); // describe() there; empty: not looked at
    QTest::addColumn<bool>("dropped");   // whether the page counts as losing content

    const QByteArray blackFirst = "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;"
                                  "\\red204\\green229\\blue255;\\red0\\green0\\blue255;}";
    QTest::newRow("colour table with a real first entry: no colour asked, none taken")
        << page(blackFirst + "x\\par") << QStringLiteral("x") << 0 << QStringLiteral("Arial 12")
        << false;
    QTest::newRow("\\cf0 and \\highlight0 are automatic")
        << page(blackFirst + "\\cf0\\highlight0 x") << QStringLiteral("x") << 0
        << QStringLiteral("Arial 12") << false;
    QTest::newRow("\\cf1 takes its entry")
        << page(blackFirst + "\\cf1 x") << QStringLiteral("x") << 0
        << QStringLiteral("Arial 12 fg#ff0000") << false;
    QTest::newRow("\\chcbpat beats \\highlight, either order")
        << page(blackFirst + "{\\chcbpat2\\highlight3 x}{\\highlight3\\chcbpat2 y}")
        << QStringLiteral("xy") << 1 << QStringLiteral("Arial 12 bg#cce5ff") << false;
    QTest::newRow("\\highlight alone")
        << page(blackFirst + "\\highlight3 x") << QStringLiteral("x") << 0
        << QStringLiteral("Arial 12 bg#0000ff") << false;

    const QByteArray pict = "{\\pict\\pngblip\\picw2\\pich2 " + pngHex() + "}";
    QTest::newRow("picture of a shape shown at its anchor")
        << page("a{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv " + pict +
                "}}}{\\shprslt{\\*\\do\\dobxcolumn}}}b")
        << QStringLiteral(u"a\ufffcb") << -1 << QString() << true;
    QTest::newRow("a shape's fill picture is no picture of the page")
        << page("a{\\shp{\\*\\shpinst{\\sp{\\sn fillBlip}{\\sv " + pict + "}}}}b")
        << QStringLiteral("ab") << -1 << QString() << true;
    QTest::newRow("SHAPE field frames a picture")
        << page("a{\\field{\\*\\fldinst SHAPE  \\\\* MERGEFORMAT }{\\fldrslt " + pict + "}}b")
        << QStringLiteral(u"a\ufffcb") << -1 << QString() << false;
    QTest::newRow("\\nonshppict copy of a kept picture is no loss")
        << page("a{\\*\\shppict" + pict + "}{\\nonshppict{\\pict\\wmetafile8 0100}}b")
        << QStringLiteral(u"a\ufffcb") << -1 << QString() << false;

    QTest::newRow("Symbol bullet \\'b7")
        << page("{\\f1\\'b7}\\tab x") << QStringLiteral(u"\u2022\tx") << -1 << QString() << false;
    QTest::newRow("Symbol bullet as \\u61623")
        << page("{\\f1\\u61623\\'b7}\\tab x") << QStringLiteral(u"\u2022\tx") << -1 << QString()
        << false;
    QTest::newRow("Word's bullets in a marker under no symbol font")
        << page("{\\pntext \\u61623?\\u61607?\\u61558?\\u61656?\\tab}x")
        << QStringLiteral(u"\u2022\u25aa\u2756\u27a2\tx") << -1 << QString() << false;
    QTest::newRow("private-use text under an ordinary font stays")
        << page("\\u61623?") << QStringLiteral(u"\uf0b7") << -1 << QString() << false;
    QTest::newRow("Wingdings square, diamond, arrow")
        << page("{\\f2\\'a7 v\\'d8}") << QStringLiteral(u"\u25aa \u2756\u27a2") << -1 << QString()
        << false;
    QTest::newRow("Symbol Greek") << page("{\\f1 abg}") << QStringLiteral(u"\u03b1\u03b2\u03b3")
                                  << -1 << QString() << false;

    QTest::newRow("\\nonesttables fallback not shown")
        << page("a{\\nonesttables\\par }b") << QStringLiteral("ab") << -1 << QString() << false;
    QTest::newRow("hidden text counts as dropped")
        << page("a{\\v secret}b") << QStringLiteral("ab") << -1 << QString() << true;
    QTest::newRow("\\chpgn: no page number made up, the file kept aside")
        << page("a{\\chpgn}b") << QStringLiteral("ab") << -1 << QString() << true;
    QTest::newRow("\\chdate likewise")
        << page("a\\chdate b") << QStringLiteral("ab") << -1 << QString() << true;
    const QByteArray row = "\\trowd\\cellx1000\\cellx2000";
    QTest::newRow("table: a row of cells each")
        << page(row + "\\intbl a\\cell b\\cell\\row" + row + "\\intbl c\\cell\\cell\\row\\pard x")
        << QStringLiteral("\n[a|b/c|]\nx") << -1 << QString() << false;
    QTest::newRow("table: text before, paragraphs in a cell")
        << page("t\\par" + row + "\\intbl a\\par b\\cell c\\cell\\row\\pard x\\par")
        << QStringLiteral("t\n[a\nb|c]\nx") << -1 << QString() << false;
    QTest::newRow("table: row definition after its cells")
        << page("\\pard\\intbl a\\cell b\\cell{" + row + "\\row}\\pard x")
        << QStringLiteral("\n[a|b]\nx") << -1 << QString() << false;
    QTest::newRow("table: old writer without \\intbl")
        << page(row + " a\\cell b\\cell\\row\\pard x") << QStringLiteral("\n[a|b]\nx") << -1
        << QString() << false;
    QTest::newRow("table: merged cells stand apart, the merge counts as lost")
        << page("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\intbl a\\cell\\cell\\row\\pard x")
        << QStringLiteral("\n[a|]\nx") << -1 << QString() << true;
    QTest::newRow("table: five rows and no spare ones, also at the file's end")
        << page("\\trowd\\cellx1000\\intbl 1\\cell\\row\\intbl 2\\cell\\row\\intbl 3\\cell\\row"
                "\\intbl 4\\cell\\row\\intbl 5\\cell\\row")
        << QStringLiteral("\n[1/2/3/4/5]\n") << -1 << QString() << false;
    QTest::newRow("table within a table")
        << page(row + "\\intbl a\\cell\\intbl\\itap2 n1\\nestcell n2\\nestcell"
                      "{\\*\\nesttableprops\\trowd\\cellx500\\cellx1000\\nestrow}"
                      "{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell\\row\\pard x")
        << QStringLiteral("\n[a|\n[n1|n2]\n]\nx") << -1 << QString() << false;
    const QByteArray lists = "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}"
                             "{\\listlevel\\levelnfc4}\\listid70}{\\list{\\listlevel\\levelnfc0}\\listid80}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid70\\ls1}"
                             "{\\listoverride\\listid80\\ls2}}";
    QTest::newRow("list: \\ls items, their \\listtext left out")
        << page(lists + "{\\listtext\\f1\\'b7\\tab}\\pard\\ls1\\fi-360\\li720 one\\par"
                        "{\\listtext b.\\tab}\\ls1\\ilvl1 sub\\par\\pard end")
        << QStringLiteral(u"\u2022 one\n  a. sub\nend") << -1 << QString() << false;
    QTest::newRow("list: numbers only in the list table")
        << page(lists + "\\pard\\ls2 n1\\par n2\\par\\pard x\\par\\ls2 n3")
        << QStringLiteral("1. n1\n2. n2\nx\n3. n3") << -1
        << QString() << false;
    QTest::newRow("list: old \\pn bullets and numbers")
        << page("{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\fi-360\\li720 b\\par"
                "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}n\\par\\pard x")
        << QStringLiteral(u"\u2022 b\n1. n\nx") << -1 << QString() << false;
    QTest::newRow("list: a marker with no list stays text")
        << page("{\\pntext 1.\\tab}item") << QStringLiteral("1.\titem") << -1 << QString()
        << false;
    QTest::newRow("\\caps shows capitals")
        << page("{\\caps x}") << QStringLiteral("x") << 0 << QStringLiteral("Arial 12 caps")
        << false;
}

void tst_RtfExchange::reads()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, format);
    QFETCH(bool, dropped);
    QTextDocument document;
    RtfReadNotes notes;
    RtfReader::read(rtf, &document, &notes);
    QCOMPARE(structure(document), text);
    if (!format.isEmpty())
        QCOMPARE(describe(formatAt(document, at)), format);
    QCOMPARE(notes.droppedContent, dropped);
}

// A table's widths, borders and shading, and each cell's own alignment, read and written.
void tst_RtfExchange::tableLooks()
{
    const QByteArray rtf =
        page("{\\colortbl;\\red255\\green255\\blue0;}\\trowd\\clbrdrt\\brdrs\\clcbpat1\\cellx1500"
             "\\cellx4500\\pard\\intbl\\qr a\\cell\\pard\\intbl\\qc b\\cell\\row");
    QTextDocument first;
    RtfReader::read(rtf, &first);
    QTextDocument second;
    RtfReader::read(RtfWriter::write(first), &second);
    for (QTextDocument *document : {&first, &second}) {
        const QList<QTextFrame *> frames = document->rootFrame()->childFrames();
        QCOMPARE(frames.size(), 1);
        auto *table = qobject_cast<QTextTable *>(frames.first());
        QVERIFY(table);
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 2);
        QCOMPARE(qRound(widths.at(0).rawValue() * 15), 1500);
        QCOMPARE(qRound(widths.at(1).rawValue() * 15), 3000);
        QVERIFY(table->format().border() > 0);
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(255, 255, 0));
        QVERIFY(!table->cellAt(0, 1).format().hasProperty(QTextFormat::BackgroundBrush));
        QCOMPARE(table->cellAt(0, 0).firstCursorPosition().blockFormat().alignment(),
                 Qt::AlignRight);
        QCOMPARE(table->cellAt(0, 1).firstCursorPosition().blockFormat().alignment(),
                 Qt::AlignHCenter);
    }
}

// What is read, written for other readers: each row a snippet read, then what the saved
// page must and must not hold.
void tst_RtfExchange::writes_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArrayList>("present");
    QTest::addColumn<QByteArrayList>("absent");

    QTest::newRow("Cyrillic as \\u with the code-page byte after")
        << page("\\'cf\\'f0") << QByteArrayList{"\\u1055\\'cf\\u1088\\'f0"} << QByteArrayList{};
    QTest::newRow("font name stays code-page bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 \\'d8\\'f0;}}\\f0 x}")
        << QByteArrayList{"\\fcharset204 \\'d8\\'f0;"} << QByteArrayList{"\\u1064"};
    QTest::newRow("background as its own group, no \\highlight0")
        << page("{\\colortbl;\\red255\\green255\\blue0;}a{\\highlight1 b}c")
        << QByteArrayList{"a{\\chcbpat1\\highlight1 b}c"} << QByteArrayList{"\\highlight0"};
    QTest::newRow("superscript and subscript as groups, no \\nosupersub")
        << page("x{\\super 2}y{\\sub 3}z")
        << QByteArrayList{"x{\\super 2}y{\\sub 3}z"} << QByteArrayList{"\\nosupersub"};
    QTest::newRow("link address percent-encoded in UTF-8")
        << page("{\\field{\\*\\fldinst HYPERLINK \"http://x.example/\\'ef\\'f0 a\"}{\\fldrslt l}}")
        << QByteArrayList{"HYPERLINK \"http://x.example/%D0%BF%D1%80 a\""}
        << QByteArrayList{"\\'ef"};
    QTest::newRow("colour table with a real first entry writes no colour")
        << page("{\\colortbl\\red0\\green0\\blue0;}x") << QByteArrayList{}
        << QByteArrayList{"\\colortbl", "\\cf", "\\highlight"};
    QTest::newRow("table as RTF rows")
        << page("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard x")
        << QByteArrayList{"\\trowd\\trgaph108\\cellx1000\\cellx2000\r\n\\pard\\intbl",
                          " a\\cell \\pard\\intbl b\\cell \\row\r\n\\pard x\\par"}
        << QByteArrayList{"\\tab"};
    QTest::newRow("nested table as \\nestcell rows")
        << page("\\trowd\\cellx3000\\intbl\\itap2 n\\nestcell{\\*\\nesttableprops\\trowd\\cellx900"
                "\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell\\row")
        << QByteArrayList{"\\pard\\intbl\\itap2 n\\nestcell {\\*\\nesttableprops\\trowd\\trgaph108"
                          "\\cellx900\\nestrow}{\\nonesttables\\par}",
                          "\\cellx3000"}
        << QByteArrayList{};
    QTest::newRow("list items with \\listtext and list words")
        << page("{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid9}}{\\*\\listoverridetable"
                "{\\listoverride\\listid9\\ls1}}\\pard\\ls1 n1\\par n2\\par\\pard{\\pntext\\'b7\\tab}"
                "{\\*\\pn\\pnlvlblt}b")
        << QByteArrayList{"\\pard\\ls1\\ilvl0\\fi-360\\li720{\\listtext 1.\\tab}",
                          " n1\\par\r\n{\\listtext 2.\\tab}n2\\par",
                          "{\\listtext \\u8226\\'95\\tab}b\\par", "{\\*\\listtable",
                          "\\levelnfc0\\levelnfcn0", "\\levelnfc23\\levelnfcn23",
                          "{\\listoverride\\listid1\\listoverridecount0\\ls1}"}
        << QByteArrayList{"\\pn"};
    QTest::newRow("a nested list stays one list of two levels")
        << page("{\\*\\listtable{\\list{\\listlevel\\levelnfc23}{\\listlevel\\levelnfc0}\\listid4}}"
                "{\\*\\listoverridetable{\\listoverride\\listid4\\ls3}}\\pard\\ls3 a\\par"
                "\\ls3\\ilvl1 b\\par\\ls3\\ilvl0 c")
        << QByteArrayList{"\\ls1\\ilvl0\\fi-360\\li720{\\listtext \\u8226\\'95\\tab}", " a\\par",
                          "\\ls1\\ilvl1\\fi-360\\li1440{\\listtext 1.\\tab}b\\par",
                          "\\ls1\\ilvl0\\fi-360\\li720{\\listtext \\u8226\\'95\\tab}c\\par",
                          "\\levelnfc23\\levelnfcn23\\leveljc0\\levelstartat1{\\leveltext\\'01\\u8226"
                          "\\'95;}{\\levelnumbers;}\\fi-360\\li720}{\\listlevel\\levelnfc0"}
        << QByteArrayList{"\\ls2"};
    QTest::newRow("capitals") << page("{\\caps x}y") << QByteArrayList{"\\caps x\\caps0 y"}
                              << QByteArrayList{};
}

void tst_RtfExchange::writes()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArrayList, present);
    QFETCH(QByteArrayList, absent);
    QTextDocument document;
    RtfReader::read(rtf, &document);
    const QByteArray written = RtfWriter::write(document);
    for (const QByteArray &p : present)
        QVERIFY2(written.contains(p), written + "\nlacks " + p);
    for (const QByteArray &a : absent)
        QVERIFY2(!written.contains(a), written + "\nholds " + a);
}

// Read, written, read again: the same text and formats; and the second save is the first.
void tst_RtfExchange::roundTrip_data()
{
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("Cyrillic, colours, background")
        << page("{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
                "\\'cf\\'f0{\\cf1 \\'e8}{\\chcbpat2 \\'e2}\\'e5\\'f2\\par x");
    QTest::newRow("raised, lowered and capitals") << page("E=mc{\\super 2} H{\\sub 2}O {\\caps a}");
    QTest::newRow("link beyond ASCII")
        << page("{\\field{\\*\\fldinst HYPERLINK \"http://x.example/\\'ef?q=%41\"}{\\fldrslt "
                "{\\b l}}}");
    QTest::newRow("Symbol bullets") << page("{\\f1\\'b7}\\tab one\\par{\\f2\\'a7}\\tab two");
    QTest::newRow("table with shading, borders, alignment")
        << page("{\\colortbl;\\red0\\green128\\blue0;}x\\par\\trowd\\clbrdrb\\brdrs\\cellx1000"
                "\\clcbpat1\\cellx2500\\pard\\intbl\\qc a\\par b\\cell\\pard\\intbl{\\b c}\\cell"
                "\\row\\trowd\\cellx1000\\cellx2500\\pard\\intbl\\cell d\\cell\\row\\pard y");
    QTest::newRow("lists of three kinds and levels")
        << page("{\\*\\listtable{\\list{\\listlevel\\levelnfc23}{\\listlevel\\levelnfc2}\\listid5}"
                "{\\list{\\listlevel\\levelnfc0}\\listid6}}{\\*\\listoverridetable"
                "{\\listoverride\\listid5\\ls1}{\\listoverride\\listid6\\ls2}}\\pard\\ls1 a\\par"
                "\\ls1\\ilvl1 b\\par\\ls1\\ilvl1 c\\par\\pard\\ls2 d\\par\\pard\\'e5");
    QTest::newRow("nested tables")
        << page("\\trowd\\cellx3000\\cellx6000\\intbl a\\cell\\intbl\\itap2 n1\\nestcell n2"
                "\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
                "{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell\\row\\pard z");
}

void tst_RtfExchange::roundTrip()
{
    QFETCH(QByteArray, rtf);
    QTextDocument first;
    RtfReader::read(rtf, &first);
    const QByteArray written = RtfWriter::write(first);
    QTextDocument second;
    RtfReader::read(written, &second);
    QCOMPARE(structure(second), structure(first));
    for (int i = 0; i < first.characterCount() - 1; ++i) {
        QCOMPARE(describe(formatAt(second, i)), describe(formatAt(first, i)));
        QCOMPARE(formatAt(second, i).anchorHref(), formatAt(first, i).anchorHref());
    }
    QCOMPARE(RtfWriter::write(second), written);
}

QTEST_MAIN(tst_RtfExchange)
#include "tst_RtfExchange.moc"
