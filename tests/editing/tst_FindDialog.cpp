#include "controls/DsButton.h"
#include "editing/FindDialog.h"
#include "editing/FindNextRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

class TestFindDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void searchShowsPosition();
    void replaceCheckBoxRules();
    void enterReplacesOneMatchPerPress();
    void replaceAllReportsNotFound();
    void escClosesAndNextOpeningStartsFresh();
    void openBringsTheOpenDialogForward();
    void f3StepsOnAndNotesTheWrap();
    void findNextKeepsTheSearchAfterClosing();

private:
    // Looks up a control by object name and by type, so a QLabel asked for as a QLineEdit counts
    // as missing. It does not return null: qFatal ends the whole run, which lets callers use the
    // result unchecked.
    template<typename T>
    T *control(const char *name) const
    {
        T *found = m_dialog ? m_dialog->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    QWidget *m_owner = nullptr;
    QTextEdit *m_text = nullptr;
    // Turns null when the dialog is destroyed, which the Esc test waits for; a plain pointer would
    // dangle there.
    QPointer<FindDialog> m_dialog;
};

void TestFindDialog::init()
{
    m_owner = new QWidget;
    m_text = new QTextEdit(m_owner);
    // The last argument is the always-on-top state, read back in openBringsTheOpenDialogForward.
    m_dialog = FindDialog::open(m_text, m_owner, false);
}

void TestFindDialog::cleanup()
{
    // The edit is a child of the owner and goes with it, so it must not be deleted separately.
    delete m_owner;
}

void TestFindDialog::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    // A twip is 1/1440 inch, so 15 make one pixel at 96 dpi: Label1 at 120, 120 then stands at
    // pixel 8, 8.
    QTest::addColumn<QRect>("twips");
    // Compared for labels, check boxes and DsButtons only; in the row of a line edit it is unused.
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1" << QRect(120, 120, 615, 255) << "Найти:";
    QTest::newRow("FindString") << "FindString" << QRect(840, 120, 3735, 255) << "";
    QTest::newRow("cRep") << "cRep" << QRect(220, 520, 1335, 255) << "Заменить на:";
    QTest::newRow("RepString") << "RepString" << QRect(1740, 490, 2850, 255) << "";
    QTest::newRow("Check1") << "Check1" << QRect(240, 840, 1215, 375) << "Заменить все";
    QTest::newRow("bCancel") << "bCancel" << QRect(1680, 960, 1335, 375) << "Закрыть";
    QTest::newRow("bStart") << "bStart" << QRect(3120, 960, 1335, 375) << "Искать";
    QTest::newRow("StatusBar") << "StatusBar" << QRect(0, 1455, 4725, 255) << "";
}

// Places are kept in twips; the scale may grow beyond 15 twips per pixel only so far as
// a caption needs, and then no caption is cut.
void TestFindDialog::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    QCOMPARE(m_dialog->objectName(), QStringLiteral("fFind"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Найти..."));
    const double perPixel = m_dialog->twipsPerPixel();
    // Fewer twips per pixel mean a larger dialog, so 7.5 caps the growth at twice the plain size.
    QVERIFY(perPixel <= 15 && perPixel >= 7.5);
    // Position and size are each rounded on their own. At 15 the dialog is 4725 / 15 = 315 by 1710
    // / 15 = 114 pixels.
    const auto pixels = [perPixel](int t) { return qRound(t / perPixel); };
    QCOMPARE(m_dialog->size(), QSize(pixels(4725), pixels(1710)));
    auto *widget = control<QWidget>(name.toLatin1().constData());
    QCOMPARE(widget->geometry(),
             QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())));
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), caption);
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        QCOMPARE(box->text(), caption);
    if (auto *button = qobject_cast<DsButton *>(widget))
        QCOMPARE(button->caption(), caption);
    // The size hint is the width the caption needs in the current font, so a hint within the real
    // width means nothing is cut.
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget))
        QVERIFY(widget->sizeHint().width() <= widget->width());
}

void TestFindDialog::searchShowsPosition()
{
    m_text->setPlainText(QStringLiteral("xABCx abc"));
    control<QLineEdit>("FindString")->setText(QStringLiteral("abc"));
    // The second press finds ABC again and does not move on to abc: a search starts from the top
    // each time. ABC begins at index 1, shown as position 2 of 9.
    for (int press = 0; press < 2; ++press) {
        m_dialog->start();
        QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 2 из 9"));
        QCOMPARE(m_text->textCursor().selectedText(), QStringLiteral("ABC"));
    }
    control<QLineEdit>("FindString")->setText(QStringLiteral("zzz"));
    m_dialog->start();
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текст не найден"));
    // A search without a match leaves the earlier selection standing.
    QCOMPARE(m_text->textCursor().selectedText(), QStringLiteral("ABC"));
}

void TestFindDialog::replaceCheckBoxRules()
{
    auto *cRep = control<QCheckBox>("cRep");
    auto *repString = control<QLineEdit>("RepString");
    auto *check1 = control<QCheckBox>("Check1");
    auto *bStart = control<DsButton>("bStart");
    QVERIFY(!repString->isEnabled());
    QVERIFY(!check1->isEnabled());

    cRep->setChecked(true);
    QVERIFY(repString->isEnabled());
    QVERIFY(check1->isEnabled());
    QCOMPARE(bStart->caption(), QStringLiteral("Заменить"));
    QCOMPARE(repString->palette().color(QPalette::Base), m_dialog->palette().color(QPalette::Base));

    // Fills in both dependent controls first, so that unchecking cRep has something to undo: it
    // must clear the text and the check mark, not merely disable them.
    repString->setText(QStringLiteral("new"));
    check1->setChecked(true);
    cRep->setChecked(false);
    QVERIFY(!repString->isEnabled());
    QCOMPARE(repString->text(), QString());
    QCOMPARE(repString->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(!check1->isChecked());
    QVERIFY(!check1->isEnabled());
    QCOMPARE(bStart->caption(), QStringLiteral("Искать"));
}

void TestFindDialog::enterReplacesOneMatchPerPress()
{
    // The matches begin at 0, 5 and 13. Both words have three letters, so the length stays 16 and
    // the two presses report positions 1 and 6.
    m_text->setPlainText(QStringLiteral("cat, Cat and CAT"));
    control<QLineEdit>("FindString")->setText(QStringLiteral("cat"));
    control<QCheckBox>("cRep")->setChecked(true);
    control<QLineEdit>("RepString")->setText(QStringLiteral("dog"));

    QTest::keyClick(control<QLineEdit>("FindString"), Qt::Key_Return);
    QCOMPARE(m_text->toPlainText(), QStringLiteral("dog, Cat and CAT"));
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 1 из 16"));
    // Key_Enter is the key on the numeric pad; it must work like Key_Return, and from the other
    // field too.
    QTest::keyClick(control<QLineEdit>("RepString"), Qt::Key_Enter);
    QCOMPARE(m_text->toPlainText(), QStringLiteral("dog, dog and CAT"));
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 6 из 16"));
}

void TestFindDialog::replaceAllReportsNotFound()
{
    m_text->setPlainText(QStringLiteral("a a a"));
    control<QLineEdit>("FindString")->setText(QStringLiteral("a"));
    control<QCheckBox>("cRep")->setChecked(true);
    // The replacement contains the search text, so the pass must go on behind what it inserted:
    // three replacements, not an endless run.
    control<QLineEdit>("RepString")->setText(QStringLiteral("aa"));
    control<QCheckBox>("Check1")->setChecked(true);
    m_dialog->start();
    QCOMPARE(m_text->toPlainText(), QStringLiteral("aa aa aa"));
    // After replacing all there is no match left to point at, so the status reads as for a failed
    // search and the count stands in Panel1.
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текст не найден"));
    QCOMPARE(control<QLabel>("Panel1")->text(), QStringLiteral("Заменено: 3"));

    // One undo takes back all three replacements.
    m_text->undo();
    QCOMPARE(m_text->toPlainText(), QStringLiteral("a a a"));
}

void TestFindDialog::escClosesAndNextOpeningStartsFresh()
{
    control<QLineEdit>("FindString")->setText(QStringLiteral("abc"));
    control<QCheckBox>("cRep")->setChecked(true);
    QTest::keyClick(control<QCheckBox>("cRep"), Qt::Key_Escape);
    // The dialog may be deleted only when the event loop runs, so this polls instead of checking
    // at once.
    QTRY_VERIFY(m_dialog.isNull());

    // The new dialog has to go into m_dialog, because control() searches there.
    m_dialog = FindDialog::open(m_text, m_owner, false);
    QCOMPARE(control<QLineEdit>("FindString")->text(), QString());
    QVERIFY(!control<QCheckBox>("cRep")->isChecked());
    QCOMPARE(control<DsButton>("bStart")->caption(), QStringLiteral("Искать"));
}

void TestFindDialog::openBringsTheOpenDialogForward()
{
    // The text typed here serves as a mark: finding it after the second open shows that the dialog
    // was neither rebuilt nor reset.
    control<QLineEdit>("FindString")->setText(QStringLiteral("kept"));
    QVERIFY(!m_dialog->alwaysOnTop());
    FindDialog *again = FindDialog::open(m_text, m_owner, true);
    QCOMPARE(again, m_dialog.data());
    QCOMPARE(control<QLineEdit>("FindString")->text(), QStringLiteral("kept"));
    QVERIFY(again->alwaysOnTop());
    // setWindowFlags hides a widget that is shown, so visibility is checked after the change, and
    // the flag is read from the window itself as well as from the dialog.
    QVERIFY(again->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(again->isVisible());
    QVERIFY(!again->isModal());
}

// F3 in the dialog goes from match to match, the status reads as after a press, and
// going round the end adds the note; Shift+F3 goes back.
void TestFindDialog::f3StepsOnAndNotesTheWrap()
{
    FindNextRunner runner(m_text);
    runner.follow(m_dialog);
    m_text->setPlainText(QStringLiteral("ab ab"));
    control<QLineEdit>("FindString")->setText(QStringLiteral("AB"));
    m_dialog->start();
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 1 из 5"));

    QTest::keyClick(control<QLineEdit>("FindString"), Qt::Key_F3);
    QCOMPARE(m_text->textCursor().selectionStart(), 3);
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 4 из 5"));
    QCOMPARE(m_dialog->noteText(), QString());

    QTest::keyClick(control<QLineEdit>("FindString"), Qt::Key_F3);
    QCOMPARE(m_text->textCursor().selectionStart(), 0);
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текущая позиция: 1 из 5"));
    QCOMPARE(m_dialog->noteText(), QStringLiteral("Продолжено с начала"));

    QTest::keyClick(control<QLineEdit>("FindString"), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(m_text->textCursor().selectionStart(), 3);
    QCOMPARE(m_dialog->noteText(), QStringLiteral("Продолжено с конца"));

    control<QLineEdit>("FindString")->setText(QStringLiteral("zz"));
    QTest::keyClick(control<QLineEdit>("FindString"), Qt::Key_F3);
    QCOMPARE(m_dialog->statusText(), QStringLiteral("Текст не найден"));
    QCOMPARE(m_dialog->noteText(), QString());
    QCOMPARE(m_text->textCursor().selectionStart(), 3);
}

// Find next without a search asks for the dialog; once searched, it works on after the
// dialog was closed.
void TestFindDialog::findNextKeepsTheSearchAfterClosing()
{
    FindNextRunner runner(m_text);
    QSignalSpy wanted(&runner, &FindNextRunner::dialogWanted);
    m_text->setPlainText(QStringLiteral("one two one"));
    runner.step(false);
    QCOMPARE(wanted.count(), 1);

    runner.follow(m_dialog);
    control<QLineEdit>("FindString")->setText(QStringLiteral("one"));
    m_dialog->start();
    m_dialog->close();
    QTRY_VERIFY(m_dialog.isNull());
    runner.step(false);
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(m_text->textCursor().selectionStart(), 8);
}

QTEST_MAIN(TestFindDialog)
#include "tst_FindDialog.moc"
