/*
 * Checks reading and writing of skin.ini, where a value is found by its line number and column and
 * not by its label. The tests write a known layout with SkinIni::write, damage or re-encode single
 * lines, and parse the result. The parser reports how many lines it read before stopping, and
 * SkinLayout::merged uses that count to take only those values over a base layout.
 */
#include "skin/SkinIni.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A layout whose every value is different, so a shifted or skipped line shows.
SkinLayout sampleLayout()
{
    SkinLayout l;
    l.textOffsetX = 300;
    l.textOffsetY = -450;
    l.dragArea = {600, 4500, 15, 30};
    for (int i = 0; i < skinButtonCount; ++i)
        l.buttons[i] = {float(450 + i), float(480 + i), float(900 + 10 * i), float(6300 + i)};
    l.textWidth = 4800;
    l.textHeight = 4200;
    l.skinWidth = 6300;
    l.skinHeight = 6000;
    l.visibleWidth = 6200;
    l.visibleHeight = 5900;
    l.clockTop = 240;
    l.clockLeft = 4950;
    return l;
}

// The written sample as separate lines without endings, so a test can replace one or join them
// with another ending.
QList<QByteArray> sampleLines()
{
    QList<QByteArray> lines = SkinIni::write(sampleLayout()).split('\n');
    // The text ends with a line ending, so split() leaves an empty piece at the end that is not a
    // line.
    lines.removeLast(); // after the last CR LF
    for (QByteArray &line : lines)
        line.chop(1); // the CR
    return lines;
}

QByteArray join(const QList<QByteArray> &lines, const QByteArray &ending = "\r\n")
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + ending;
    return out;
}

// Returns the sample file with one line replaced. Lines count from 1, as in the parser's own
// numbering, and the list from 0.
QByteArray withLine(int line, const QByteArray &text)
{
    QList<QByteArray> lines = sampleLines();
    lines[line - 1] = text;
    return join(lines);
}

} // namespace

class TestSkinIni : public QObject
{
    Q_OBJECT
private slots:
    void linesRead_data();
    void linesRead();
    void values_data();
    void values();
    void labelsOfSameWidthReadAlike();
    void partialApplicationKeepsTheRest();
    void readsFromFile();
    void valueColumns();
};

void TestSkinIni::linesRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("linesRead");
    QTest::addColumn<bool>("ok");

    const QList<QByteArray> lines = sampleLines();
    QTest::newRow("as written") << join(lines) << 54 << true;
    QTest::newRow("LF endings") << join(lines, "\n") << 54 << true;
    QTest::newRow("no ending on last line") << join(lines).chopped(2) << 54 << true;
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF") + join(lines) << 54 << true;
    QTest::newRow("55 lines, the last one ignored")
        << join(lines + QList<QByteArray>{"junk"}) << 54 << true;
    QTest::newRow("56 lines fail before anything")
        << join(lines + QList<QByteArray>{"junk", "more"}) << 0 << false;
    QTest::newRow("30 lines") << join(lines.mid(0, 30)) << 30 << false;
    QTest::newRow("empty file") << QByteArray() << 0 << false;
    QTest::newRow("label one longer shifts the column")
        << withLine(3, "LabelHeightX=600") << 2 << false;
    // The label fills 11 characters and the value should start at column 12, past the end of the
    // line.
    QTest::newRow("line shorter than its column") << withLine(4, "LabelWidth=") << 3 << false;
    QTest::newRow("letters") << withLine(5, "LabelTop=12a") << 4 << false;
    QTest::newRow("blank inside") << withLine(5, "LabelTop=1 2") << 4 << false;
    QTest::newRow("lone point") << withLine(5, "LabelTop=.") << 4 << false;
    QTest::newRow("lone sign") << withLine(5, "LabelTop=-") << 4 << false;
    QTest::newRow("comma decimal") << withLine(5, "LabelTop=1,5") << 4 << false;
    QTest::newRow("exponent") << withLine(5, "LabelTop=1e3") << 4 << false;
    QTest::newRow("fraction on an integer line") << withLine(1, "TextDX=1.5") << 0 << false;
    // Integer lines hold 16-bit values, so 32767 is the highest accepted and -32768 the lowest.
    QTest::newRow("integer out of range") << withLine(2, "TextDY=32768") << 1 << false;
    // Only six characters are taken, but 123456 is still out of range.
    QTest::newRow("integer seven digits cut to 123456")
        << withLine(47, "TextWidth=1234567") << 46 << false;
    QTest::newRow("integer lowest") << withLine(2, "TextDY=-32768") << 54 << true;
    QTest::newRow("blank line in the middle") << withLine(40, "") << 39 << false;
}

void TestSkinIni::linesRead()
{
    QFETCH(QByteArray, file);
    QFETCH(int, linesRead);
    QFETCH(bool, ok);
    const SkinIniResult r = SkinIni::parse(file);
    QCOMPARE(r.linesRead, linesRead);
    QCOMPARE(r.ok(), ok);
}

void TestSkinIni::values_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");

    // These rows all parse; what matters is which number comes out. A value field is six
    // characters wide, so the seventh digit is lost without an error.
    QTest::newRow("real seven digits read as six")
        << 3 << QByteArray("LabelHeight=1234567") << 123456.0;
    QTest::newRow("blanks in front") << 3 << QByteArray("LabelHeight=  250") << 250.0;
    QTest::newRow("blanks around") << 3 << QByteArray("LabelHeight= 250  ") << 250.0;
    QTest::newRow("negative real") << 3 << QByteArray("LabelHeight=-12.5") << -12.5;
    QTest::newRow("plus sign") << 3 << QByteArray("LabelHeight=+7") << 7.0;
    QTest::newRow("leading point") << 3 << QByteArray("LabelHeight=.5") << 0.5;
    QTest::newRow("single precision") << 3 << QByteArray("LabelHeight=0.1") << double(0.1f);
    // "LabelHeigh=" is one character short, so the 6 falls in column 12 and reading from column 13
    // finds "00".
    QTest::newRow("label one shorter misreads") << 3 << QByteArray("LabelHeigh=600") << 0.0;
    QTest::newRow("integer with blanks") << 1 << QByteArray("TextDX= -15 ") << -15.0;
}

void TestSkinIni::values()
{
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    const SkinIniResult r = SkinIni::parse(withLine(line, text));
    // Without this check a value left at its default could pass for one that was read.
    QVERIFY2(r.linesRead >= line, qPrintable(r.error));
    const double got = line == 1 ? r.layout.textOffsetX : r.layout.dragArea.height;
    QCOMPARE(got, value);
}

void TestSkinIni::labelsOfSameWidthReadAlike()
{
    // Cyrillic labels of the same widths, once as UTF-8 and once in the Windows code page.
    QList<QByteArray> utf8;
    QList<QByteArray> cp1251;
    QStringEncoder toCp1251("windows-1251");
    for (int line = 1; line <= SkinIni::valueLines; ++line) {
        // This letter takes two bytes in UTF-8 and one in the code page. Both files can read alike
        // only if columns are counted in characters after decoding, not in bytes.
        const QString label = QString(SkinIni::label(line).size(), QChar(0x0416)); // Ж
        const QString value =
            QString::fromLatin1(sampleLines().at(line - 1)).mid(SkinIni::label(line).size());
        utf8 << (label + value).toUtf8();
        cp1251 << QByteArray(toCp1251.encode(label + value));
    }
    // The encoding is not passed in, so parse() has to tell the two apart from the bytes alone.
    for (const QByteArray &file : {join(utf8), join(cp1251)}) {
        const SkinIniResult r = SkinIni::parse(file);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QVERIFY(r.layout == sampleLayout());
    }
}

void TestSkinIni::partialApplicationKeepsTheRest()
{
    SkinLayout base;
    // The base values differ from the sample, so each check below shows which of the two layouts a
    // field came from.
    base.dragArea = {1, 2, 3, 4};
    base.button(SkinButtonId::Switch) = {5, 6, 7, 8};
    base.button(SkinButtonId::Options) = {9, 10, 11, 12};
    base.skinWidth = 99;

    // Two offsets, four drag area values and four values for each of six buttons make 30 lines.
    // Switch is among those six; Options and the skin width come later and must keep the base
    // values.
    const SkinIniResult r = SkinIni::parse(join(sampleLines().mid(0, 30)));
    QCOMPARE(r.linesRead, 30);
    const SkinLayout applied = SkinLayout::merged(base, r.layout, r.linesRead);
    const SkinLayout sample = sampleLayout();
    QCOMPARE(applied.textOffsetY, sample.textOffsetY);
    QVERIFY(applied.dragArea == sample.dragArea);
    QVERIFY(applied.button(SkinButtonId::Switch) == sample.button(SkinButtonId::Switch));
    QVERIFY(applied.button(SkinButtonId::Options) == base.button(SkinButtonId::Options));
    QCOMPARE(applied.skinWidth, 99.0f);

    // Five lines: the drag area has height, width and top from the file, its left not.
    const SkinLayout five = SkinLayout::merged(base, sample, 5);
    QCOMPARE(five.dragArea.top, sample.dragArea.top);
    QCOMPARE(five.dragArea.left, 4.0f);
}

void TestSkinIni::readsFromFile()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("skin.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(SkinIni::write(sampleLayout()));
    // Closing writes out buffered data, so the file is complete before read() opens it again.
    f.close();
    const SkinIniResult r = SkinIni::read(f.fileName());
    QVERIFY(r.ok());
    QVERIFY(r.layout == sampleLayout());

    // A file that cannot be opened gives an ordinary failed result with no lines read, which
    // merged() can treat like any other count.
    const SkinIniResult missing = SkinIni::read(dir.filePath(QStringLiteral("none.ini")));
    QCOMPARE(missing.linesRead, 0);
    QVERIFY(!missing.ok());
}

void TestSkinIni::valueColumns()
{
    // The columns every skin is written for, line 1 to line 54.
    const int columns[SkinIni::valueLines] = {
        8,  8,  13, 12, 10, 11, 14, 13, 11, 12, 13, 12, 10, 11, 14, 13, 11, 12,
        15, 14, 12, 13, 14, 13, 11, 12, 16, 15, 13, 14, 17, 16, 14, 15, 14, 13,
        11, 12, 14, 13, 11, 12, 15, 14, 12, 13, 11, 12, 11, 12, 10, 11, 11, 12};
    for (int line = 1; line <= SkinIni::valueLines; ++line)
        QCOMPARE(SkinIni::valueColumn(line), columns[line - 1]);
    // These lines reject a fraction; all others are read as real numbers.
    const QList<int> integerLines{1, 2, 47, 48, 51, 52};
    for (int line = 1; line <= SkinIni::valueLines; ++line)
        QCOMPARE(SkinIni::isIntegerLine(line), integerLines.contains(line));
}

QTEST_GUILESS_MAIN(TestSkinIni)
#include "tst_skinini.moc"
