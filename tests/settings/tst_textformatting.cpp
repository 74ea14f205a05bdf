/*
 * Checks the paragraph and character formatting commands on in-memory documents, and printing by
 * way of a real PDF. The formatting tests build a QTextDocument, mark a range with select(), apply
 * the command and read the formats back from the document. The printing test writes PDF files into
 * a temporary folder and turns them back into text with the external pdftotext program, so it
 * checks what landed on the page.
 */
#include "settings/TextFormatting.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Two paragraphs; the cursor selects `from`..`to`.
QTextCursor select(QTextDocument &doc, int from, int to)
{
    // Positions count characters plus one for each paragraph break. The first setPosition also
    // moves the anchor, so it has to come before the one that keeps it.
    QTextCursor c(&doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

// Returns the text of a PDF file; the final "-" makes pdftotext write to standard output, where it
// can be read back without a second file.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // This is also false when the program could not be started. The marker text contains none of
    // the words the test looks for, so the first contains() check fails and prints it.
    if (!p.waitForFinished(60000))
        return QStringLiteral("<pdftotext did not finish>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestTextFormatting : public QObject
{
    Q_OBJECT
private slots:
    // The codes the buttons use: 0 left, 1 right, 2 centre; every paragraph the selection
    // touches takes the alignment, the others keep theirs.
    void alignment_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("qt");
        QTest::newRow("left") << 0 << int(Qt::AlignLeft);
        QTest::newRow("right") << 1 << int(Qt::AlignRight);
        QTest::newRow("centre") << 2 << int(Qt::AlignHCenter);
    }
    void alignment()
    {
        QFETCH(int, code);
        QFETCH(int, qt);
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("один\nдва\nтри"));
        // Justified text shows which paragraphs the command left alone.
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        QTextBlockFormat justified;
        justified.setAlignment(Qt::AlignJustify);
        all.mergeBlockFormat(justified);
        // "один" takes positions 0 to 3, its break 4, and "два" starts at 5, so 1 to 6 covers both
        // paragraphs only in part. "три" starts at 9 and stays outside.
        QTextCursor c = select(doc, 1, 6); // "один" into "два"
        TextFormatting::align(c, TextFormatting::AlignmentCode(code));
        // The mask drops the vertical alignment bits, leaving a value comparable with the
        // horizontal flag in the row.
        QCOMPARE(int(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask),
                 qt);
        QCOMPARE(int(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask),
                 qt);
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignJustify);
        QCOMPARE(int(TextFormatting::alignment(c)), code);
    }

    // Name, size, bold, italic and underline come from the dialog; the selection keeps its
    // strikethrough and its colour whatever the dialog held.
    void fontCopyKeepsStrikeAndColour()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("слово"));
        QTextCursor c = select(doc, 0, 5);
        QTextCharFormat before;
        before.setFontStrikeOut(true);
        before.setForeground(QColor(Qt::red));
        // Bold here and normal in the chosen font, so the weight check below shows that the dialog
        // can also take bold away.
        before.setFontWeight(QFont::Bold);
        c.mergeCharFormat(before);

        QFont chosen(QStringLiteral("DejaVu Serif"), 17);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(false);
        // A merge overwrites only the properties present in the given format. Strikethrough is off
        // in the chosen font, so it survives only if fontFormat leaves that property out.
        c.mergeCharFormat(TextFormatting::fontFormat(chosen));

        const QTextCharFormat after = select(doc, 2, 3).charFormat();
        QCOMPARE(after.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
        QCOMPARE(after.fontPointSize(), 17.0);
        QCOMPARE(after.fontWeight(), int(QFont::Normal));
        QVERIFY(after.fontItalic());
        QVERIFY(after.fontUnderline());
        QVERIFY(after.fontStrikeOut());
        QCOMPARE(after.foreground().color(), QColor(Qt::red));
    }

    void storedColorHasRedInTheLowByte()
    {
        QCOMPARE(TextFormatting::storedColor(QColor(255, 0, 0)), 255);
        QCOMPARE(TextFormatting::storedColor(QColor(0, 0, 255)), 0xFF0000);
        // 1 + 2 * 256 + 3 * 65536 gives 0x030201; three different channels would show any swap.
        QCOMPARE(TextFormatting::storedColor(QColor(1, 2, 3)), 0x030201);
    }

    // A selection prints alone; without one the whole page prints.
    void printsSelectionOrWholePage()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed");
        QTemporaryDir dir;
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Первая строка\nВторая строка\nТретья строка"));

        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        {
            // The block ends the writer's life before pdfText opens the file, so the PDF is
            // complete when it is read.
            QPdfWriter writer(whole);
            TextFormatting::print(doc, QTextCursor(&doc), &writer);
        }
        const QString all = pdfText(whole);
        QVERIFY2(all.contains(QStringLiteral("Первая строка")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("Третья строка")));

        const QString part = dir.filePath(QStringLiteral("part.pdf"));
        {
            QPdfWriter writer(part);
            // The first line is 13 characters long and its break sits at 13, so the second runs
            // from 14 up to 27.
            TextFormatting::print(doc, select(doc, 14, 27), &writer); // "Вторая строка"
        }
        const QString selected = pdfText(part);
        QVERIFY2(selected.contains(QStringLiteral("Вторая строка")), qPrintable(selected));
        QVERIFY(!selected.contains(QStringLiteral("Первая")));
        QVERIFY(!selected.contains(QStringLiteral("Третья")));
    }
};

// Fonts and text layout need a GUI application object, which this macro creates.
QTEST_MAIN(TestTextFormatting)
#include "tst_textformatting.moc"
