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
    QTest::newRow("Word's bullets under no symbol font")
        << page("\\u61623?\\u61607?\\u61558?\\u61656?") << QStringLiteral(u"\u2022\u25aa\u2756\u27a2")
        << -1 << QString() << false;
    QTest::newRow("Wingdings square, diamond, arrow")
        << page("{\\f2\\'a7 v\\'d8}") << QStringLiteral(u"\u25aa \u2756\u27a2") << -1 << QString()
        << false;
    QTest::newRow("Symbol Greek") << page("{\\f1 abg}") << QStringLiteral(u"\u03b1\u03b2\u03b3")
                                  << -1 << QString() << false;

    QTest::newRow("\\nonesttables fallback not shown")
        << page("a{\\nonesttables\\par }b") << QStringLiteral("ab") << -1 << QString() << false;
    QTest::newRow("hidden text counts as dropped")
        << page("a{\\v secret}b") << QStringLiteral("ab") << -1 << QString() << true;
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
    QCOMPARE(contents(document), text);
    if (!format.isEmpty())
        QCOMPARE(describe(formatAt(document, at)), format);
    QCOMPARE(notes.droppedContent, dropped);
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
}

void tst_RtfExchange::roundTrip()
{
    QFETCH(QByteArray, rtf);
    QTextDocument first;
    RtfReader::read(rtf, &first);
    const QByteArray written = RtfWriter::write(first);
    QTextDocument second;
    RtfReader::read(written, &second);
    QCOMPARE(contents(second), contents(first));
    for (int i = 0; i < first.characterCount() - 1; ++i) {
        QCOMPARE(describe(formatAt(second, i)), describe(formatAt(first, i)));
        QCOMPARE(formatAt(second, i).anchorHref(), formatAt(first, i).anchorHref());
    }
    QCOMPARE(RtfWriter::write(second), written);
}

QTEST_MAIN(tst_RtfExchange)
#include "tst_RtfExchange.moc"
