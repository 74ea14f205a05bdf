#include "editing/EditKeys.h"
#include "editing/KeyTable.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

// Makes EditCommand a type that QVariant can hold, so value<EditCommand>() can read it back from
// the arguments QSignalSpy records.
Q_DECLARE_METATYPE(EditCommand)

class TestEditKeys : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void characterCode_data();
    void characterCode();
    void toolKeys_data();
    void toolKeys();
    void tableKeysStopBeforeTheControl();
    void textWindowKeysGoThroughTheTable();
};

void TestEditKeys::table()
{
    const QMap<int, EditCommand> expected{
        {4, EditCommand::Calculate},       {6, EditCommand::Find},   {7, EditCommand::ChoosePage},
        {12, EditCommand::InsertSeparator},
        {14, EditCommand::RunTask},        {15, EditCommand::Settings}, {16, EditCommand::FormattingPanel},
        {17, EditCommand::Exit},           {19, EditCommand::SwitchMode}, {20, EditCommand::Tray},
    };
    for (int code = 0; code < 256; ++code)
        QCOMPARE(KeyTable::commandForCode(code), expected.value(code, EditCommand::None));
}

void TestEditKeys::characterCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // The text that comes with Ctrl+D may be the control character, nothing, or the letter itself;
    // all three rows must reduce to 4.
    QTest::newRow("X11 Ctrl+D carries the code") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                 << QString(QChar(4)) << 4;
    QTest::newRow("Ctrl+D without text") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString()
                                         << 4;
    QTest::newRow("Ctrl+D with the letter") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::ControlModifier) << "d"
                                            << 4;
    QTest::newRow("Ctrl+Shift+T") << int(Qt::Key_T) << (Qt::ControlModifier | Qt::ShiftModifier) << QString() << 20;
    QTest::newRow("plain d") << int(Qt::Key_D) << Qt::KeyboardModifiers() << "d" << 0;
    // On Windows AltGr arrives as Ctrl+Alt, so a code here would take away characters typed with
    // it.
    QTest::newRow("Ctrl+Alt+D") << int(Qt::Key_D) << (Qt::ControlModifier | Qt::AltModifier) << QString() << 0;
    // Enter has a code without Ctrl, 13 as in its text "\r". The table has no command for 13, so
    // the key still reaches the control.
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r" << 13;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString() << 0;
}

void TestEditKeys::characterCode()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(KeyTable::characterCode(key, modifiers, text), code);
}

// On X11 the control deletes the next character on Ctrl+D; the command must be the only
// thing the key does. Keys outside the table (Ctrl+C, Ctrl+V, Enter, letters) still reach
// the control.
void TestEditKeys::toolKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<EditCommand>("command");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    QTest::newRow("F3") << int(Qt::Key_F3) << none << QString() << EditCommand::FindNext;
    QTest::newRow("Shift+F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QString()
                              << EditCommand::FindPrevious;
    QTest::newRow("Ctrl+F3 is no tool") << int(Qt::Key_F3) << ctrl << QString() << EditCommand::None;
    QTest::newRow("Ctrl+plus, typed with Shift") << int(Qt::Key_Plus) << (Qt::ControlModifier | Qt::ShiftModifier)
                                                 << "+" << EditCommand::ZoomIn;
    QTest::newRow("Ctrl+equals") << int(Qt::Key_Equal) << ctrl << "=" << EditCommand::ZoomIn;
    QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (Qt::ControlModifier | Qt::KeypadModifier) << "+"
                                      << EditCommand::ZoomIn;
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << "-" << EditCommand::ZoomOut;
    QTest::newRow("Ctrl+minus as a control code") << int(Qt::Key_Minus) << ctrl << "\x1f" << EditCommand::ZoomOut;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << "0" << EditCommand::ZoomReset;
    QTest::newRow("plain minus is typed") << int(Qt::Key_Minus) << none << "-" << EditCommand::None;
    QTest::newRow("Ctrl+Alt+0 is another chord") << int(Qt::Key_0) << (Qt::ControlModifier | Qt::AltModifier)
                                                 << QString() << EditCommand::None;
    QTest::newRow("Ctrl+F stays the dialog") << int(Qt::Key_F) << ctrl << QString() << EditCommand::Find;
}

void TestEditKeys::toolKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(EditCommand, command);
    QCOMPARE(KeyTable::commandFor(key, modifiers, text), command);
}

// On X11 the control deletes the next character on Ctrl+D; the command must be the only
// thing the key does. Keys outside the table (Ctrl+C, Ctrl+V, Enter, letters) still reach
// the control.
void TestEditKeys::tableKeysStopBeforeTheControl()
{
    // Notes each key before handling it, so seen holds exactly what got past the filter.
    struct CountingEdit : QTextEdit
    {
        QList<int> seen;
        void keyPressEvent(QKeyEvent *e) override
        {
            // keyClick with a modifier also sends a press of the modifier key itself, which would
            // stand in the list beside Key_C.
            if (e->key() != Qt::Key_Control)
                seen.append(e->key());
            QTextEdit::keyPressEvent(e);
        }
    } edit;
    EditKeys keys;
    edit.installEventFilter(&keys);
    QSignalSpy spy(&keys, &EditKeys::command);

    QTest::keyClick(&edit, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_Return);

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<EditCommand>(), EditCommand::Calculate);
    QCOMPARE(spy.at(1).at(0).value<EditCommand>(), EditCommand::InsertSeparator);
    QCOMPARE(edit.seen, (QList<int>{Qt::Key_C, Qt::Key_X, Qt::Key_Return}));
    QCOMPARE(edit.toPlainText(), QStringLiteral("x\n"));
}

// The text window's key handler is this table: its commands come out of the window and
// its keys stop there, while other keys reach the text.
void TestEditKeys::textWindowKeysGoThroughTheTable()
{
    // Declared before the window that gets its address, and so destroyed after it.
    FakeDesktop desktop;
    TextWindow first(&desktop);
    QVERIFY(first.findChild<EditKeys *>());
    QSignalSpy spy(&first, &TextWindow::keyCommand);
    RichTextEdit *text = first.text();

    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_X);
    // Shift does not alter the code: Ctrl+Shift+Q is still 17. The window merely reports Exit, and
    // the Enter that follows is still typed into it.
    QTest::keyClick(text, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_Return);

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<EditCommand>(), EditCommand::Find);
    QCOMPARE(spy.at(1).at(0).value<EditCommand>(), EditCommand::Calculate);
    QCOMPARE(spy.at(2).at(0).value<EditCommand>(), EditCommand::Exit);
    QCOMPARE(text->toPlainText(), QStringLiteral("x\n"));
}

QTEST_MAIN(TestEditKeys)
#include "tst_EditKeys.moc"
