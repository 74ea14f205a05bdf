#include "storage/JournalMirror.h"
#include "text/RtfWriter.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <functional>
#include <thread>

namespace {

using Edit = std::function<void(QTextDocument &)>;

QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

void at(QTextDocument &doc, int position, const QString &text, const QTextCharFormat &format = {})
{
    QTextCursor c(&doc);
    c.setPosition(position);
    c.insertText(text, format);
}

void remove(QTextDocument &doc, int from, int to)
{
    QTextCursor c(&doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
}

// The page every script starts from: paragraphs of plain and bold words.
void page(QTextDocument &doc)
{
    QTextCursor c(&doc);
    for (int i = 0; i < 30; ++i) {
        c.insertText(QStringLiteral("Абзац %1 со словами ").arg(i));
        c.insertText(QStringLiteral("жирно"), bold());
        c.insertText(QStringLiteral(" и дальше"), QTextCharFormat());
        if (i < 29)
            c.insertBlock();
    }
}

const QList<QPair<const char *, Edit>> &scripts()
{
    static const QList<QPair<const char *, Edit>> all{
        {"typing in a paragraph", [](QTextDocument &d) { at(d, 40, QStringLiteral("новое")); }},
        {"Enter splits", [](QTextDocument &d) { at(d, 50, QStringLiteral("\n")); }},
        {"several Enters", [](QTextDocument &d) { at(d, 10, QStringLiteral("а\nб\nв\n")); }},
        {"join across paragraphs", [](QTextDocument &d) { remove(d, 20, 300); }},
        {"join at a paragraph end",
         [](QTextDocument &d) {
             const int end = d.firstBlock().length() - 1;
             remove(d, end, end + 1);
         }},
        {"bold over paragraphs",
         [](QTextDocument &d) {
             QTextCursor c(&d);
             c.setPosition(5);
             c.setPosition(200, QTextCursor::KeepAnchor);
             c.mergeCharFormat(bold());
         }},
        {"centred paragraph",
         [](QTextDocument &d) {
             QTextCursor c(&d);
             c.setPosition(120);
             QTextBlockFormat f;
             f.setAlignment(Qt::AlignHCenter);
             c.mergeBlockFormat(f);
         }},
        {"undo of a join",
         [](QTextDocument &d) {
             remove(d, 20, 300);
             d.undo();
         }},
        {"everything replaced", [](QTextDocument &d) { d.setPlainText(QStringLiteral("один\nдва")); }},
        {"all removed", [](QTextDocument &d) { remove(d, 0, d.characterCount() - 1); }},
        {"typing at the end",
         [](QTextDocument &d) { at(d, d.characterCount() - 1, QStringLiteral("\nконец"), bold()); }},
    };
    return all;
}

} // namespace

class TestJournalMirror : public QObject
{
    Q_OBJECT
private slots:
    void followsEdits_data();
    void followsEdits();
    void madeOnAnotherThread();
    void pagesItDoesNotCarry();
    void savedPageHoldsNoCopy();
};

void TestJournalMirror::followsEdits_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("readWhileIdle");
    for (int i = 0; i < scripts().size(); ++i) {
        QTest::addRow("%s", scripts().at(i).first) << i << false;
        QTest::addRow("%s, read while idle", scripts().at(i).first) << i << true;
    }
}

// The text made from the copy is the page's, whether the copy was read before the edit
// (while idle) or only when taken, and again after a second edit.
void TestJournalMirror::followsEdits()
{
    QFETCH(int, script);
    QFETCH(bool, readWhileIdle);
    QTextDocument doc;
    page(doc);
    JournalMirror mirror(&doc);
    if (readWhileIdle) {
        QTRY_COMPARE(mirror.unread(), 0);
    }
    JournalMirror::Snapshot before;
    QVERIFY(mirror.take(before));
    scripts().at(script).second(doc);
    JournalMirror::Snapshot snapshot;
    QVERIFY(mirror.take(snapshot));
    QCOMPARE(RtfWriter::write(*JournalMirror::rebuild(snapshot)), RtfWriter::write(doc));
    at(doc, 3, QStringLiteral("x"), bold());
    QVERIFY(mirror.take(snapshot));
    QCOMPARE(RtfWriter::write(*JournalMirror::rebuild(snapshot)), RtfWriter::write(doc));
    // The earlier snapshot is untouched by what came after it.
    QTextDocument first;
    page(first);
    QCOMPARE(RtfWriter::write(*JournalMirror::rebuild(before)), RtfWriter::write(first));
}

void TestJournalMirror::madeOnAnotherThread()
{
    QTextDocument doc;
    page(doc);
    JournalMirror mirror(&doc);
    auto snapshot = std::make_shared<JournalMirror::Snapshot>();
    QVERIFY(mirror.take(*snapshot));
    QByteArray made;
    std::thread writer([&] { made = RtfWriter::write(*JournalMirror::rebuild(*snapshot)); });
    // The page goes on changing meanwhile.
    for (int i = 0; i < 200; ++i)
        at(doc, 10, QStringLiteral("ю"), i % 2 ? bold() : QTextCharFormat());
    writer.join();
    QTextDocument first;
    page(first);
    QCOMPARE(made, RtfWriter::write(first));
}

// Tables, lists and pictures are left to the whole-page path.
void TestJournalMirror::pagesItDoesNotCarry()
{
    QTextDocument doc;
    page(doc);
    JournalMirror mirror(&doc);
    JournalMirror::Snapshot snapshot;
    QVERIFY(mirror.take(snapshot));
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    c.insertList(QTextListFormat::ListDisc);
    QVERIFY(!mirror.take(snapshot));

    QTextDocument withTable;
    JournalMirror tableMirror(&withTable);
    QTextCursor(&withTable).insertTable(2, 2);
    QVERIFY(!tableMirror.take(snapshot));

    QTextDocument withPicture;
    JournalMirror pictureMirror(&withPicture);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("x.png"));
    QTextCursor(&withPicture).insertImage(picture);
    QVERIFY(!pictureMirror.take(snapshot));
}

// The copy is read only while the page has unsaved changes.
void TestJournalMirror::savedPageHoldsNoCopy()
{
    QTextDocument doc;
    page(doc);
    doc.setModified(false);
    JournalMirror mirror(&doc);
    QCoreApplication::processEvents();
    QCOMPARE(mirror.unread(), doc.blockCount());
    at(doc, 5, QStringLiteral("б"));
    QTRY_COMPARE(mirror.unread(), 0);
    doc.setModified(false);
    QCOMPARE(mirror.unread(), doc.blockCount());
    QCoreApplication::processEvents();
    QCOMPARE(mirror.unread(), doc.blockCount());
}

QTEST_MAIN(TestJournalMirror)
#include "tst_journalmirror.moc"
