/*
 * Runs editing commands on a real QTextEdit: inserting the date or a separator, calculating the
 * selected expression, clearing, and using the clipboard. A test fills the control, selects a
 * range by position, runs a command and compares the text, with the return value, formatting,
 * selection or clipboard where these matter. The time comes from a fixed clock shared by the
 * tests, so the inserted date is predictable. The clipboard belongs to the whole application, so
 * each test that reads it puts its own content there first.
 */
#include "editing/EditCommands.h"
#include "editing/EditTexts.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

namespace {

class FixedClock : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    QDateTime m_now{QDate(2026, 12, 14), QTime(13, 52, 33)};
};

// A page "one BOLD three" with the middle word in bold.
void fillPage(QTextEdit &edit)
{
    edit.clear();
    QTextCursor cursor(edit.document());
    cursor.insertText(QStringLiteral("one "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("BOLD"), bold);
    // The empty format is needed: without it the cursor would carry on in bold.
    cursor.insertText(QStringLiteral(" three"), QTextCharFormat());
    // Leaves only the command under test to undo, not the filling of the page.
    edit.document()->clearUndoRedoStacks();
}

void select(QTextEdit &edit, int from, int to)
{
    QTextCursor cursor(edit.document());
    cursor.setPosition(from);
    // Positions lie between characters, so 4 to 8 selects "BOLD" on the standard page, and equal
    // positions just place the caret.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace

class TestEditCommands : public QObject
{
    Q_OBJECT
private slots:
    void dateTimeText_data();
    void dateTimeText();
    void insertsReplaceTheSelection();
    void calculate_data();
    void calculate();
    void clearAllCanBeUndone();
    void copyAndCutArePlainText();
    void pasteTakesPlainTextOnly();

private:
    FixedClock m_clock;
};

void TestEditCommands::dateTimeText_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 14), QTime(13, 52, 33)) << "12-14-2026 13:52:33";
    QTest::newRow("single digits padded") << QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5)) << "01-02-2027 03:04:05";
}

void TestEditCommands::dateTimeText()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    const QLocale saved;
    // A Russian default locale shows that the month-first format does not follow the user's
    // locale.
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    const QString text = EditTexts::dateTime(when);
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // Russian locale to later tests.
    QLocale::setDefault(saved);
    QCOMPARE(text, expected);
}

void TestEditCommands::insertsReplaceTheSelection()
{
    QTextEdit edit;
    EditCommands commands(&edit, &m_clock);
    fillPage(edit);
    select(edit, 4, 8);
    QVERIFY(commands.run(EditCommand::InsertDateTime));
    QCOMPARE(edit.toPlainText(), QStringLiteral("one 12-14-2026 13:52:33 three"));

    fillPage(edit);
    // A bare caret after "one": the separator goes in and nothing is replaced.
    select(edit, 3, 3);
    QVERIFY(commands.run(EditCommand::InsertSeparator));
    QCOMPARE(edit.toPlainText(), QStringLiteral("one") + QString(34, QLatin1Char('_')) + QStringLiteral(" BOLD three"));

    // run() returns false for a command it does not carry out, which lets the caller handle it.
    QVERIFY(!commands.run(EditCommand::Exit));
}

void TestEditCommands::calculate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    // Positions 2 to 7 hold "1+2*3"; multiplication binds first, giving 1 + 6 = 7.
    QTest::newRow("selection replaced") << "en_US" << "x 1+2*3 y" << 2 << 7 << "x 7 y";
    QTest::newRow("empty selection inserts 0") << "en_US" << "ab" << 1 << 1 << "a0b";
    // The selection stops before the equals sign, so "2,5*2" becomes 5 and the sign stays.
    QTest::newRow("comma locale") << "ru_RU" << "2,5*2=" << 0 << 5 << "5=";
    QTest::newRow("comma locale writes a comma") << "ru_RU" << "1/2" << 0 << 3 << "0,5";
    // Failures leave the text as it was.
    QTest::newRow("division by zero") << "en_US" << "x 1/0 y" << 2 << 5 << "x 1/0 y";
    QTest::newRow("not an expression") << "en_US" << "hello" << 0 << 5 << "hello";
    QTest::newRow("parentheses") << "en_US" << "(2+3" << 0 << 4 << "(2+3";
}

void TestEditCommands::calculate()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    QTextEdit edit;
    edit.setPlainText(page);
    select(edit, from, to);
    EditCommands commands(&edit, &m_clock, QLocale(locale));
    // A row expects failure by giving the page itself as the result, so a successful row must
    // always change the text.
    const bool unchanged = expected == page;
    QCOMPARE(commands.CalculateExpression(), !unchanged);
    QCOMPARE(edit.toPlainText(), expected);
    if (unchanged) {
        // A failed calculation also keeps the selection, so the expression can be corrected or
        // tried again.
        QCOMPARE(edit.textCursor().selectionStart(), from);
        QCOMPARE(edit.textCursor().selectionEnd(), to);
    }
}

void TestEditCommands::clearAllCanBeUndone()
{
    QTextEdit edit;
    EditCommands commands(&edit, &m_clock);
    fillPage(edit);
    commands.ClearAll();
    QVERIFY(edit.document()->isEmpty());

    // A single Ctrl+Z must bring everything back, so clearing has to be one undo step in the
    // control's own history.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("one BOLD three"));
    QTextCursor boldWord(edit.document());
    // charFormat() describes the character before the position, here the "O" of the bold word at 4
    // to 8.
    boldWord.setPosition(6);
    QCOMPARE(boldWord.charFormat().fontWeight(), int(QFont::Bold));
}

void TestEditCommands::copyAndCutArePlainText()
{
    QTextEdit edit;
    EditCommands commands(&edit, &m_clock);
    QClipboard *clipboard = QGuiApplication::clipboard();
    fillPage(edit);
    // The range runs across the bold word, so any formatting that was copied would show up as a
    // further clipboard format.
    select(edit, 2, 10);
    commands.Copy();
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(clipboard->text(), QStringLiteral("e BOLD t"));

    // Nothing selected: the clipboard's earlier content is gone, the text stays.
    select(edit, 0, 0);
    commands.Cut();
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(edit.toPlainText(), QStringLiteral("one BOLD three"));

    // Includes the space before the word, so that one space remains between the others.
    select(edit, 3, 8);
    commands.Cut();
    QCOMPARE(clipboard->text(), QStringLiteral(" BOLD"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("one three"));
}

void TestEditCommands::pasteTakesPlainTextOnly()
{
    QTextEdit edit;
    EditCommands commands(&edit, &m_clock);
    QClipboard *clipboard = QGuiApplication::clipboard();

    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<i>it</i><img src=\"x.png\">"));
    rich->setText(QStringLiteral("it"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    clipboard->setMimeData(rich);
    fillPage(edit);
    // The caret is in the middle of the bold word, so the pasted text has bold on both sides.
    select(edit, 6, 6);
    commands.Paste();
    QCOMPARE(edit.toPlainText(), QStringLiteral("one BOitLD three"));
    // The inserted text takes the format at the caret, not the clipboard's.
    QTextCursor inserted(edit.document());
    inserted.setPosition(8);
    QCOMPARE(inserted.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!inserted.charFormat().fontItalic());

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    select(edit, 0, 3);
    commands.Paste();
    // A picture on the clipboard takes the selection's place as a picture of the page.
    QCOMPARE(edit.toPlainText(), QStringLiteral("\uFFFC BOitLD three"));
    QTextCursor pasted(edit.document());
    // Position 1 is just after the picture, so its format is the picture's.
    pasted.setPosition(1);
    QVERIFY(pasted.charFormat().isImageFormat());
}

QTEST_MAIN(TestEditCommands)
#include "tst_EditCommands.moc"
