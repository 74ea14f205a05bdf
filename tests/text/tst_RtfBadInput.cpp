// Damaged, hostile and foreign files: each one loads without a crash, a hang or runaway
// memory, and shows what can be read.
#include "RtfTestSupport.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QTest>

// The tables compare the text shown with the text expected; the byte loop and the table test build
// their input in code, and the last test takes files from a folder.
class tst_RtfBadInput : public QObject
{
    Q_OBJECT

private slots:
    void loadsWhatCanBeRead_data();
    void loadsWhatCanBeRead();
    void tableBombs();
    void everyByteValue();
    void fuzzFindings_data();
    void fuzzFindings();
};

void tst_RtfBadInput::loadsWhatCanBeRead_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    // Large enough that a reader calling itself once per group would run out of stack.
    const int million = 1000000;
    QTest::newRow("deep nesting")
        << "{\\rtf1 " + QByteArray(million, '{') + "deep" + QByteArray(million, '}') + " after}"
        << QStringLiteral("deep after");
    QTest::newRow("groups never closed")
        << "{\\rtf1 " + QByteArray("{\\b ").repeated(million) + "text"
        << QStringLiteral("text");
    // The count goes far past the end of the data, so the rest, closing brace included, is taken
    // as binary and only "a" is left.
    QTest::newRow("bin with the largest count")
        << QByteArray(R"({\rtf1 a\bin2147483647 xyz})") << QStringLiteral("a");
    // This count fits neither 32 nor 64 bits; it must not wrap round to a small or negative skip.
    QTest::newRow("bin count overflowing")
        << QByteArray(R"({\rtf1 a\bin99999999999999999999 xyz})") << QStringLiteral("a");
    // A negative count skips nothing, so "b" still shows.
    QTest::newRow("bin negative") << QByteArray(R"({\rtf1 a\bin-5 b})") << QStringLiteral("ab");
    // The 9 is the word's number and the blank after it ends the word, so neither of them shows.
    QTest::newRow("over-long control word")
        << "{\\rtf1 a\\" + QByteArray(million, 'x') + "9 b}" << QStringLiteral("ab");
    QTest::newRow("33 letters are not a known word")
        << QByteArray(R"({\rtf1 a\parparparparparparparparparparparx b})") << QStringLiteral("ab");
    // Only the text is checked here; which size such a number leads to is left open.
    QTest::newRow("long number")
        << "{\\rtf1 a\\fs" + QByteArray(million, '9') + " b}" << QStringLiteral("ab");
    // Without a hex digit after \' both letters show as text; in \'4x the 4 is lost and the x
    // shows. \'cf is П in code page 1251, and the lone \' at the end gives nothing.
    QTest::newRow("malformed hex")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 a\'zzb\'4xc\'cf)") + "\\'"
        << QStringLiteral("azzbxcП");
    QTest::newRow("truncated") << QByteArray(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Hello wor)")
                               << QStringLiteral("Hello wor");
    // Half a font name must not leak into the page as text.
    QTest::newRow("truncated in the font table") << QByteArray(R"({\rtf1{\fonttbl{\f0 Ari)")
                                                 << QString();
    QTest::newRow("u at the very end") << QByteArray(R"({\rtf1 x\u1055)") << QStringLiteral("xП");
    // The skipping of substitutes ends with its group, so "eaten" is lost but the x after the
    // brace is kept.
    QTest::newRow("huge uc stops at the brace")
        << QByteArray(R"({\rtf1 {\uc99999999999 \u1055 eaten}x})") << QStringLiteral("Пx");
    // The length is given because the literal holds NULs, at which a plain C string would end.
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\0}\0\0", 14) << QStringLiteral("ab");
    // The document ends at the brace that closes its first group; what follows is not shown.
    QTest::newRow("extra closing braces") << QByteArray(R"({\rtf1 a}}}} b})") << QStringLiteral("a");
    QTest::newRow("header only") << QByteArray(R"({\rtf)") << QString();
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{\\rtf1 x}") << QStringLiteral("x");
    // Under charset 128 (Shift-JIS) 0x82 is the first half of a pair. With no second half it
    // yields nothing.
    QTest::newRow("lone lead byte of a double-byte page")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset128 F;}}\f0 a\'82})")
        << QStringLiteral("a");
    QTest::newRow("the document's frame marks as text")
        << QByteArray(R"({\rtf1 a\u-560?b\u-559?c})") << QStringLiteral(u"a\ufffdb\ufffdc");
    // -4 and 65532 are the same character, U+FFFC, which QTextDocument uses for an embedded
    // object.
    QTest::newRow("a picture's mark as text")
        << QByteArray(R"({\rtf1 a\u-4?b\u65532?c})") << QStringLiteral(u"a\ufffdb\ufffdc");
    QTest::newRow("not RTF: frame marks") << QByteArray("a\xef\xb7\x90" "b")
                                          << QStringLiteral(u"a\ufffdb");
    // After the mark, CF DF is the lone low surrogate U+DFCF and becomes U+FFFD, while 3D D8 00 DE
    // is a full pair, U+1F600.
    QTest::newRow("not RTF: UTF-16 with half a pair")
        << QByteArray("\xff\xfe" "a\0\xcf\xdf" "b\0\x3d\xd8\x00\xde", 12)
        << QStringLiteral(u"a\ufffdb\U0001f600");
    QTest::newRow("not RTF: a picture's mark") << QByteArray("a\xef\xbf\xbc" "b")
                                               << QStringLiteral(u"a\ufffdb");
    QTest::newRow("not RTF: UTF-8") << QByteArray("Hello, \xd0\xbc\xd0\xb8\xd1\x80\r\nline 2\n")
                                    << QStringLiteral("Hello, мир\nline 2\n");
    // These bytes are not valid UTF-8, so they are read as Windows-1251.
    QTest::newRow("not RTF: Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xcc\xe8\xf0")
                                           << QStringLiteral("Привет\nМир");
    QTest::newRow("not RTF: old Mac line ends") << QByteArray("a\rb") << QStringLiteral("a\nb");
    // The tab is the one control byte here that stays.
    QTest::newRow("not RTF: control bytes") << QByteArray("a\0\x01\x02\tb", 6)
                                            << QStringLiteral("a\tb");
    // One letter short of the \rtf that the "header only" row gets by with, so the whole input
    // shows as plain text, braces included.
    QTest::newRow("RTF-like but not RTF") << QByteArray(R"({\rt x})")
                                          << QStringLiteral(R"({\rt x})");
}

void tst_RtfBadInput::loadsWhatCanBeRead()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QCOMPARE(readText(data), expected);
}

// Tens of thousands of fonts and colours load; indexes past the kept part fall back to
// the default font and the automatic colour.
void tst_RtfBadInput::tableBombs()
{
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl)";
    for (int i = 0; i < 100000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fcharset204 F" + QByteArray::number(i) + ";}";
    rtf += "}{\\colortbl;";
    for (int i = 0; i < 100000; ++i)
        rtf += "\\red" + QByteArray::number(i % 256) + "\\green1\\blue2;";
    // Colour 0 is the empty entry before the first \red, so \cf3 is the entry made with i = 2: red
    // 2, green 1, blue 2, or #020102.
    rtf += R"(}\f2\cf3 a\f99999\cf99999 b\f-5\cf-1 c})";
    QTextDocument document;
    RtfReader::read(rtf, &document);
    QCOMPARE(contents(document), QStringLiteral("abc"));
    QCOMPARE(describe(formatAt(document, 0)), QStringLiteral("F2 12 fg#020102"));
    // Font and colour 99999 were declared above, yet they count as unknown because they lie past
    // the kept part. The negative indexes of "c" end the same way.
    QCOMPARE(describe(formatAt(document, 1)), QStringLiteral("F0 12"));
    QCOMPARE(describe(formatAt(document, 2)), QStringLiteral("F0 12"));
}

// Every byte value in every position the tokenizer treats specially.
void tst_RtfBadInput::everyByteValue()
{
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QByteArray one(&c, 1);
        for (const QByteArray &around : {QByteArray("{\\rtf1 \\'X}"), QByteArray("{\\rtf1 \\X}"),
                                         QByteArray("{\\rtf1 \\uc1\\u1055X}"),
                                         QByteArray("{\\rtf1 \\fX}"), QByteArray("X")}) {
            QByteArray data = around;
            data.replace('X', one);
            QTextDocument document;
            // Nothing is compared; coming back from all 1280 reads is the test.
            RtfReader::read(data, &document);
        }
    }
    QTextDocument document;
    RtfReader::read(R"({\rtf1 \'41\'c0\u65\'41})", &document);
    QCOMPARE(contents(document), QStringLiteral("AÀA"));
}

// Inputs the fuzzer found. Each loads; what it shows saves as ASCII that reads back to the
// same text and saves again to the same bytes; and the first line of its .txt companion,
// when there is one, is the text it shows.
void tst_RtfBadInput::fuzzFindings_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(RTF_FUZZ_FINDINGS));
    const QStringList names = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
    // An empty folder still gives one row, whose empty path makes the test skip with a message.
    if (names.isEmpty())
        QTest::newRow("none") << QString();
}

void tst_RtfBadInput::fuzzFindings()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no findings yet");
    QFile input(path);
    QVERIFY(input.open(QIODevice::ReadOnly));
    QTextDocument document;
    RtfReader::read(input.readAll(), &document);
    const QByteArray saved = RtfWriter::write(document);
    // Plain char may be signed, and then a byte from 0x80 up would be negative and pass the
    // comparison without the cast.
    for (const char c : saved)
        QVERIFY(uchar(c) < 0x80);
    QTextDocument again;
    RtfReader::read(saved, &again);
    QCOMPARE(again.toPlainText(), document.toPlainText());
    // The text alone could match while formatting drifts; equal bytes show that the second save
    // changes nothing.
    QCOMPARE(RtfWriter::write(again), saved);
    // Takes off ".rtf" to find the companion. Where it can't be opened, the text is not compared.
    QFile expected(path.chopped(4) + QStringLiteral(".txt"));
    if (expected.open(QIODevice::ReadOnly))
        QCOMPARE(contents(document), QString::fromUtf8(expected.readAll()).section(u'\n', 0, 0));
}

QTEST_MAIN(tst_RtfBadInput)
#include "tst_RtfBadInput.moc"
