/*
 * Builds journals in memory with begin, snapshot and delta and feeds them to parse, to pin down
 * what a reader gets from a sound file and from a damaged one. The helpers at the top fix one
 * header and three successive texts, and the byte offsets used for cutting and flipping are
 * measured from the same pieces. The table tests pair a data method with a method of the same base
 * name, which runs once per row. The remaining tests check how journal file names and page
 * references are formed and refused.
 */
#include "storage/JournalFormat.h"

#include <QTest>

using namespace JournalFormat;
using Status = Contents::Status;

namespace {

// The three texts are successive states of one page, as typing would leave them: text1 inserts a
// comma and three letters written as hex escapes, text2 adds bold marks and an exclamation mark. A
// delta from one to the next therefore has both shared and changed bytes.
const QByteArray text0 = QByteArrayLiteral("{\\rtf1\\ansi Hello\\par }");
const QByteArray text1 = QByteArrayLiteral("{\\rtf1\\ansi Hello, \\'cf\\'f0\\'e8\\par }");
const QByteArray text2 = QByteArrayLiteral("{\\rtf1\\ansi Hello, \\b \\'cf\\'f0\\b0 !\\par }");

// All values are fixed, so two calls with the same page give the same header bytes. headerEnd and
// secondRecord rely on this when they measure a journal built by another call.
Header header(const QString &page = QStringLiteral("Главная страница.rtf"))
{
    Header h;
    h.page = page;
    h.base.exists = true;
    h.base.size = 42;
    h.base.modifiedMs = 1765720353000;
    h.base.sha256 = sha256("the page as it was");
    h.startedMs = 1765720360000;
    return h;
}

// Record numbers start at 0 with the full text and rise by one. Each delta is made from the text
// the record before it yields, so the whole chain ends at text2.
QByteArray journal(const Header &h = header())
{
    return begin(h) + snapshot(0, text0) + delta(1, text0, text1) + delta(2, text1, text2);
}

// Offset of the first byte after the header, which is where the snapshot starts. It holds for
// journals with the default header, since another page name may change the length.
qsizetype headerEnd()
{
    return begin(header()).size();
}

// Offset where delta 1 starts: the header's length plus that of the snapshot of text0.
qsizetype secondRecord()
{
    return headerEnd() + snapshot(0, text0).size();
}

// Works on its own copy, so the caller's journal stays whole for the next row. XOR with 0x20 turns
// over one bit, so the byte is sure to differ; the offset must lie inside the data.
QByteArray flipped(QByteArray data, qsizetype at)
{
    data[at] = char(data[at] ^ 0x20);
    return data;
}

} // namespace

class TestJournalFormat : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void headerSurvives();
    void damaged_data();
    void damaged();
    void names();
    void pageReferences();
};

void TestJournalFormat::roundTrip_data()
{
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::newRow("one text") << QList<QByteArray>{text0};
    QTest::newRow("typing and formatting") << QList<QByteArray>{text0, text1, text2};
    QTest::newRow("deleting back") << QList<QByteArray>{text2, text1, text0};
    // The first delta removes everything and the second builds a text from nothing, so both the
    // new and the old side of a delta are empty once.
    QTest::newRow("empty text between") << QList<QByteArray>{text0, QByteArray(), text1};
    QTest::newRow("same text twice") << QList<QByteArray>{text1, text1, text2};
    // The first and last bytes differ while bcde in the middle is equal, so the texts share
    // neither a beginning nor an end.
    QTest::newRow("change at both ends")
        << QList<QByteArray>{QByteArrayLiteral("abcdef"), QByteArrayLiteral("XbcdeY")};
    // The shared beginning and the shared end overlap here: aaaa is both the first four and the
    // last four bytes of aaaaaa. Counting both would claim eight shared bytes in a text of four.
    // The step down to aa does the same for a shrinking text.
    QTest::newRow("repeated letters") << QList<QByteArray>{
        QByteArrayLiteral("aaaa"), QByteArrayLiteral("aaaaaa"), QByteArrayLiteral("aa")};
}

void TestJournalFormat::roundTrip()
{
    QFETCH(QList<QByteArray>, texts);
    QByteArray file = begin(header()) + snapshot(0, texts[0]);
    // Starts at 1 because the snapshot took number 0; each delta needs the text before it as its
    // base.
    for (int i = 1; i < texts.size(); ++i)
        file += delta(quint32(i), texts[i - 1], texts[i]);
    const Contents c = parse(file);
    QCOMPARE(c.status, Status::Ok);
    QCOMPARE(c.text, texts.last());
    // The snapshot counts as a record too, so three texts give 3 and not 2.
    QCOMPARE(c.records, texts.size());
    QVERIFY(!c.damagedTail);
    // With nothing damaged, the good part must reach the last byte of the file.
    QCOMPARE(c.goodLength, file.size());
}

void TestJournalFormat::headerSurvives()
{
    const Contents c = parse(journal());
    const Header h = header();
    QCOMPARE(c.version, version);
    QCOMPARE(c.header.page, h.page);
    // The modification time gets its own comparison below, so the test does not depend on
    // sameContent looking at it.
    QVERIFY(c.header.base.sameContent(h.base));
    QCOMPARE(c.header.base.modifiedMs, h.base.modifiedMs);
    QCOMPARE(c.header.startedMs, h.startedMs);

    // A page that has never been saved has a default PageState. The snapshot is still needed, as a
    // header alone would give NoText.
    Header none = header(QStringLiteral("Новая.rtf"));
    none.base = PageState();
    const Contents fresh = parse(begin(none) + snapshot(0, text0));
    QCOMPARE(fresh.status, Status::Ok);
    QVERIFY(!fresh.header.base.exists);
}

// A journal is read up to its last sound record; before any text it is of no use.
void TestJournalFormat::damaged_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("damagedTail");

    const QByteArray whole = journal();
    QByteArray otherVersion = whole;
    // The version follows the magic directly. The rest of the header is left as it was, and the
    // row still expects OtherVersion rather than DamagedHeader, so a newer format is not reported
    // as damage.
    otherVersion[magic.size()] = 2;
    // Record 2 follows record 0. Reading has to stop there with text0, and delta 1 behind it is
    // not picked up although it would fit text0.
    const QByteArray swapped =
        begin(header()) + snapshot(0, text0) + delta(2, text1, text2) + delta(1, text0, text1);
    // The number 1 is right, but the delta was made from text2 while the text read so far is
    // text0. A correct number alone must not let a change be applied to the wrong text.
    const QByteArray wrongBase = begin(header()) + snapshot(0, text0) + delta(1, text2, text1);

    // damagedTail stays false in the rows that fail before the records begin; it speaks of what
    // follows a good header.
    QTest::newRow("empty file") << QByteArray() << int(Status::NotJournal) << QByteArray() << 0
                                << false;
    QTest::newRow("a page, not a journal")
        << text0 << int(Status::NotJournal) << QByteArray() << 0 << false;
    QTest::newRow("magic only") << magic << int(Status::NotJournal) << QByteArray() << 0 << false;
    QTest::newRow("other version")
        << otherVersion << int(Status::OtherVersion) << QByteArray() << 0 << false;
    QTest::newRow("cut in the header")
        << whole.left(headerEnd() - 10) << int(Status::DamagedHeader) << QByteArray() << 0 << false;
    QTest::newRow("header byte changed")
        << flipped(whole, magic.size() + 12) << int(Status::DamagedHeader) << QByteArray() << 0
        << false;
    // The bytes of this journal are sound and it is refused for its page name alone, as in the
    // next row.
    QTest::newRow("page outside the folder")
        << begin(header(QStringLiteral("../Главная страница.rtf"))) + snapshot(0, text0)
        << int(Status::DamagedHeader) << QByteArray() << 0 << false;
    QTest::newRow("page name with a line break")
        << begin(header(QStringLiteral("a\nb.rtf"))) + snapshot(0, text0)
        << int(Status::DamagedHeader) << QByteArray() << 0 << false;
    // The file ends exactly at the header's end, so there is no text but no damaged tail either.
    // Twelve bytes more, as in the next row, are a broken record and set the flag.
    QTest::newRow("header only") << whole.left(headerEnd()) << int(Status::NoText) << QByteArray()
                                 << 0 << false;
    QTest::newRow("cut in the first text")
        << whole.left(headerEnd() + 12) << int(Status::NoText) << QByteArray() << 0 << true;
    QTest::newRow("first text changed")
        << flipped(whole, headerEnd() + 15) << int(Status::NoText) << QByteArray() << 0 << true;
    QTest::newRow("cut in the second record")
        << whole.left(secondRecord() + 7) << int(Status::Ok) << text0 << 1 << true;
    // Six bytes before the end is inside delta 2, so the reader falls back to text1 with two
    // records counted.
    QTest::newRow("last record changed")
        << flipped(whole, whole.size() - 6) << int(Status::Ok) << text1 << 2 << true;
    QTest::newRow("last byte missing") << whole.chopped(1) << int(Status::Ok) << text1 << 2 << true;
    QTest::newRow("records out of order") << swapped << int(Status::Ok) << text0 << 1 << true;
    QTest::newRow("change for another text") << wrongBase << int(Status::Ok) << text0 << 1 << true;
    // Bytes after the last record cost no text: text2 and all three records remain, and just the
    // tail is flagged.
    QTest::newRow("garbage after the end")
        << whole + QByteArray(5, '\0') << int(Status::Ok) << text2 << 3 << true;
}

void TestJournalFormat::damaged()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QByteArray, text);
    QFETCH(int, records);
    QFETCH(bool, damagedTail);
    const Contents c = parse(file);
    QCOMPARE(int(c.status), status);
    QCOMPARE(c.text, text);
    QCOMPARE(c.records, records);
    QCOMPARE(c.damagedTail, damagedTail);
}

void TestJournalFormat::names()
{
    const QString name = fileNameFor(QStringLiteral("Главная страница.rtf"), 1765720360000);
    QCOMPARE(name, QStringLiteral(".Главная страница.rtf.1765720360000.journal"));
    QVERIFY(isJournalFileName(name));
    // The ending keeps a journal from passing for a page, and the .damaged name below must no
    // longer pass for a journal, or a file set aside would be found again.
    QVERIFY(!name.endsWith(QLatin1String(".rtf")));
    QVERIFY(!isJournalFileName(QStringLiteral("Главная страница.rtf")));
    QVERIFY(!isJournalFileName(name + QStringLiteral(".damaged")));

    // A page name at the file system's limit still gets a journal name it takes.
    const QString longPage = QString(120, QChar(0x0436)) + QStringLiteral(".rtf");
    // The limit counts bytes, not letters. This letter takes two bytes in UTF-8, so 120 of them
    // and .rtf already make 244 before the dot, the time and the ending are added.
    const QString longName = fileNameFor(longPage, 1);
    QVERIFY(longName.toUtf8().size() <= 255);
    QVERIFY(isJournalFileName(longName));
    // The two pages share their first 119 letters, so names cut to a common beginning would
    // collide and one page's journal could take the other's place.
    QVERIFY(longName != fileNameFor(QString(119, QChar(0x0436)) + QStringLiteral("a.rtf"), 1));
}

void TestJournalFormat::pageReferences()
{
    // A page directly in the folder is stored as a bare name and any other as its full path;
    // pagePath turns both back. The folder part is therefore not tied into references to its own
    // pages.
    const QString folder = QStringLiteral("/home/u/Plumka");
    QCOMPARE(pageReference(folder, folder + QStringLiteral("/Дела.rtf")),
             QStringLiteral("Дела.rtf"));
    QCOMPARE(pageReference(folder, QStringLiteral("/home/u/other/Дела.rtf")),
             QStringLiteral("/home/u/other/Дела.rtf"));
    QCOMPARE(pagePath(folder, QStringLiteral("Дела.rtf")), folder + QStringLiteral("/Дела.rtf"));
    QCOMPARE(pagePath(folder, QStringLiteral("/home/u/other/Дела.rtf")),
             QStringLiteral("/home/u/other/Дела.rtf"));
    QVERIFY(!isPageReference(QStringLiteral("..")));
    QVERIFY(!isPageReference(QStringLiteral("sub/Дела.rtf")));
    // A full path is a valid reference in itself, as shown above; it is the climbing step inside
    // that rules this one out.
    QVERIFY(!isPageReference(QStringLiteral("/home/u/../etc/x.rtf")));
}

// No application object is created, as the tests handle just strings and byte arrays.
QTEST_APPLESS_MAIN(TestJournalFormat)
#include "tst_journalformat.moc"
