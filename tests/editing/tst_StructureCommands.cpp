// The list and table commands on a document, without a window.
#include "editing/ListCommands.h"
#include "editing/TableCommands.h"
#include "text/RtfTestSupport.h"

#include <QTest>
#include <QTextList>

namespace {

// A document of one paragraph per line; the cursor at `at` (a position) or over the
// lines from `from` to `to`.
QTextCursor lines(QTextDocument &document, const QString &text, int from = 0, int to = -1)
{
    QTextCursor c(&document);
    c.insertText(text);
    c.setPosition(document.findBlockByNumber(from).position());
    if (to >= 0)
        c.setPosition(document.findBlockByNumber(to).position(), QTextCursor::KeepAnchor);
    return c;
}

} // namespace

class tst_StructureCommands : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void enterInChecklist_data();
    void enterInChecklist();
    void undoIsOneStep();
    void tables_data();
    void tables();
    void columnWidthsFollow();
};

void tst_StructureCommands::lists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("steps"); // b bullets, n numbers, c checklist, x tick, > Tab, < Shift+Tab
    QTest::addColumn<QString>("result");

    QTest::newRow("bullets on a selection") << "a\nb\nc" << 0 << 1 << "b"
                                            << QStringLiteral(u"\u2022 a\n\u2022 b\nc");
    QTest::newRow("bullets again: plain paragraphs") << "a\nb" << 0 << 1 << "bb"
                                                     << QStringLiteral("a\nb");
    QTest::newRow("numbers go on across the selection") << "a\nb\nc" << 0 << 2 << "n"
                                                         << QStringLiteral("1. a\n2. b\n3. c");
    QTest::newRow("bullets become numbers") << "a\nb" << 0 << 1 << "bn"
                                            << QStringLiteral("1. a\n2. b");
    QTest::newRow("Tab: a level in, the marker of the level") << "a\nb" << 1 << -1 << "b>"
                                                               << QStringLiteral("a\n  \u25e6 b");
    QTest::newRow("Tab then Shift+Tab: back") << "a\nb" << 0 << 1 << "b><"
                                              << QStringLiteral(u"\u2022 a\n\u2022 b");
    QTest::newRow("Shift+Tab at the first level ends the item") << "a" << 0 << -1 << "n<"
                                                                 << QStringLiteral("a");
    QTest::newRow("checklist on a selection") << "a\nb" << 0 << 1 << "c"
                                              << QStringLiteral(u"\u2610 a\n\u2610 b");
    QTest::newRow("checklist again: boxes gone") << "a\nb" << 0 << 1 << "cc"
                                                 << QStringLiteral("a\nb");
    QTest::newRow("tick and open again") << "a\nb" << 0 << 1 << "cx"
                                         << QStringLiteral(u"\u2611 a\n\u2611 b");
    QTest::newRow("tick twice") << "a" << 0 << -1 << "cxx" << QStringLiteral(u"\u2610 a");
    QTest::newRow("a list item becomes a checklist item") << "a" << 0 << -1 << "bc"
                                                          << QStringLiteral(u"\u2610 a");
}

void tst_StructureCommands::lists()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, steps);
    QFETCH(QString, result);
    QTextDocument document;
    QTextCursor c = lines(document, text, from, to);
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'b': ListCommands::toggleList(c, QTextListFormat::ListDisc); break;
        case 'n': ListCommands::toggleList(c, QTextListFormat::ListDecimal); break;
        case 'c': ListCommands::toggleChecklist(c); break;
        case 'x': QVERIFY(ListCommands::toggleCheck(c)); break;
        case '>': QVERIFY(ListCommands::changeLevel(c, 1)); break;
        case '<': QVERIFY(ListCommands::changeLevel(c, -1)); break;
        }
    }
    QCOMPARE(structure(document), result);
}

void tst_StructureCommands::enterInChecklist_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("result");

    QTest::newRow("after an item: the next one") << QStringLiteral(u"\u2611 done") << 6 << true
                                                 << QStringLiteral(u"\u2611 done\n\u2610 ");
    QTest::newRow("in an empty item: the list ends") << QStringLiteral(u"\u2610 ") << 2 << true
                                                     << QString();
    QTest::newRow("before the box: a line above") << QStringLiteral(u"\u2610 a") << 0 << true
                                                  << QStringLiteral(u"\n\u2610 a");
    QTest::newRow("no checklist: left to the editor") << "plain" << 5 << false << "plain";
}

void tst_StructureCommands::enterInChecklist()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(bool, taken);
    QFETCH(QString, result);
    QTextDocument document;
    QTextCursor c = lines(document, text);
    c.setPosition(at);
    QCOMPARE(ListCommands::enter(c), taken);
    QCOMPARE(structure(document), result);
}

void tst_StructureCommands::undoIsOneStep()
{
    QTextDocument document;
    QTextCursor c = lines(document, "a\nb\nc", 0, 2);
    ListCommands::toggleChecklist(c);
    ListCommands::changeLevel(c, 1);
    document.undo();
    QCOMPARE(structure(document), QStringLiteral(u"\u2610 a\n\u2610 b\n\u2610 c"));
    document.undo();
    QCOMPARE(structure(document), QStringLiteral("a\nb\nc"));
}

void tst_StructureCommands::tables_data()
{
    QTest::addColumn<QString>("steps"); // r add row, c add column, R remove row, C remove column
    QTest::addColumn<QString>("result");

    QTest::newRow("a new table") << "" << "x\n[|/|]\n";
    QTest::newRow("row after the cursor's") << "r" << "x\n[|/|/|]\n";
    QTest::newRow("column after the cursor's") << "c" << "x\n[||/||]\n";
    QTest::newRow("row and column removed") << "RC" << "x\n[]\n";
    QTest::newRow("last column removed: the table goes") << "CC" << "x";
    QTest::newRow("last row removed: the table goes") << "RR" << "x";
}

void tst_StructureCommands::tables()
{
    QFETCH(QString, steps);
    QFETCH(QString, result);
    QTextDocument document;
    QTextCursor c(&document);
    c.insertText(QStringLiteral("x"));
    TableCommands::insertTable(c);
    QVERIFY(c.currentTable());
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'r': QVERIFY(TableCommands::addRow(c)); break;
        case 'c': QVERIFY(TableCommands::addColumn(c)); break;
        case 'R': QVERIFY(TableCommands::removeRow(c)); break;
        case 'C': QVERIFY(TableCommands::removeColumn(c)); break;
        }
    }
    QString shown = structure(document);
    QCOMPARE(shown.replace(QStringLiteral("[|]"), QStringLiteral("[]")), result);
    // Outside a table the commands do nothing.
    QTextCursor outside(&document);
    QVERIFY(!TableCommands::addRow(outside));
    QVERIFY(!TableCommands::removeColumn(outside));
}

// A table read with fixed widths keeps one width per column as columns come and go.
void tst_StructureCommands::columnWidthsFollow()
{
    QTextDocument document;
    RtfReader::read("{\\rtf1\\trowd\\cellx1500\\cellx4500\\intbl a\\cell b\\cell\\row}", &document);
    QTextCursor c(&document);
    c.setPosition(document.findBlockByNumber(1).position()); // in "a"
    QVERIFY(c.currentTable());
    QTextTable *table = c.currentTable();
    QVERIFY(TableCommands::addColumn(c));
    QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(qRound(widths.at(1).rawValue() * 15), 1500);
    QVERIFY(TableCommands::removeColumn(c));
    widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    QCOMPARE(qRound(widths.at(0).rawValue() * 15), 1500);
    QCOMPARE(qRound(widths.at(1).rawValue() * 15), 3000);
}

QTEST_MAIN(tst_StructureCommands)
#include "tst_StructureCommands.moc"
