/*
 * Runs the formatting commands on a two-paragraph text and looks at what changed in the document,
 * the control or the message list. The settings dialog and the floating panel emit operations,
 * which the tests pass to the same command object; other tests call that object directly. The
 * font, colour and print dialogs are replaced by functions that return answers held in the
 * fixture, so no window waits for a user. The text, the commands and those functions are built
 * anew before each test.
 */
#include "controls/DsButton.h"
#include "pages/RichTextEdit.h"
#include "platform/Messages.h"
#include "settings/FormattingCommands.h"
#include "settings/FormattingPanel.h"
#include "settings/SettingsDialog.h"
#include "settings/TextTab.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

// The formatting commands as the text tab and the panel reach them, with the common
// dialogs answered by the test.
class TestFormatting : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RichTextEdit> m_text;
    RecordedMessages m_messages;
    std::unique_ptr<FormattingCommands> m_commands;
    // The save function given to the commands reads this flag when it is called, so a test can
    // change it after init().
    bool m_saveWorks = true;
    // What the fake dialogs were opened with and will answer.
    QList<QFont> m_fontOpenedWith;
    // init() does not clear the two answers, so they carry over from one test to the next; a test
    // that needs a cancelled dialog must reset them itself.
    std::optional<QFont> m_fontAnswer;
    std::optional<QColor> m_colorAnswer;

    void select(int from, int to)
    {
        // textCursor() returns a copy, so the new selection takes effect only once it is set back
        // on the control.
        QTextCursor c = m_text->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        m_text->setTextCursor(c);
    }
    Qt::Alignment alignmentOf(int block) const
    {
        // The mask drops the vertical flags, which would otherwise spoil a comparison with a
        // single horizontal value.
        return m_text->document()->findBlockByNumber(block).blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    }

private slots:
    void init()
    {
        m_text = std::make_unique<RichTextEdit>();
        // The first paragraph takes positions 0 to 12, its break is 13, and the second runs from
        // 14 to 27. The selections in the tests rely on these offsets: 0 to 6 is the first word,
        // and 16 to 18 lies inside the second paragraph.
        m_text->setPlainText(QStringLiteral("Первая строка\nВторая строка"));
        m_messages.shown.clear();
        m_saveWorks = true;
        m_fontOpenedWith.clear();
        m_commands = std::make_unique<FormattingCommands>(m_text.get(), &m_messages,
                                                          [this] { return m_saveWorks; });
        FormattingCommands::Dialogs d;
        d.font = [this](const QFont &last, QWidget *) {
            // The font offered is recorded before answering, so a test can see what the dialog
            // would have shown first.
            m_fontOpenedWith << last;
            return m_fontAnswer;
        };
        d.color = [this](const QColor &, QWidget *) { return m_colorAnswer; };
        // Printing is refused by default; the print test puts its own function in place.
        d.print = [](QPrinter &, bool, QWidget *) { return false; };
        m_commands->setDialogs(d);
    }

    // Both sets of buttons run the same operations: panel button 2 and `bAlCenter`
    // centre, panel button 3 and `bAlRight` align right.
    void tabAndPanelAlign_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("panelIndex");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << "bALeft" << 1 << int(Qt::AlignLeft);
        QTest::newRow("centre") << "bAlCenter" << 2 << int(Qt::AlignHCenter);
        QTest::newRow("right") << "bAlRight" << 3 << int(Qt::AlignRight);
    }
    void tabAndPanelAlign()
    {
        QFETCH(QString, button);
        QFETCH(int, panelIndex);
        QFETCH(int, alignment);
        SettingsDialog dialog(nullptr, {"/"});
        connect(&dialog, &SettingsDialog::formatting, this,
                [this, &dialog](FormatOperation op) { m_commands->run(op, &dialog); });
        FormattingPanel panel;
        connect(&panel, &FormattingPanel::operation, this,
                [this, &panel](FormatOperation op) { m_commands->run(op, &panel); });

        // Justified text shows which paragraphs a command left alone.
        QTextBlockFormat justified;
        justified.setAlignment(Qt::AlignJustify);
        // A cursor made from the document stands at its start, so this justifies the first
        // paragraph only; the second needs its own cursor.
        QTextCursor(m_text->document()).mergeBlockFormat(justified);
        QTextCursor second(m_text->document()->findBlockByNumber(1));
        second.mergeBlockFormat(justified);
        select(0, 3);
        // The dialog is never shown; the click is sent straight to the button at its centre.
        auto *b = dialog.findChild<DsButton *>(button);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCOMPARE(int(alignmentOf(0)), alignment);
        QCOMPARE(alignmentOf(1), Qt::AlignJustify);

        // Selecting in the other paragraph, still justified, lets the panel's effect be told from
        // that of the dialog's button.
        select(16, 18);
        // Panel buttons count from 1 and the action list from 0, so button 2 is the action at 1.
        panel.Toolbar1->actions().at(panelIndex - 1)->trigger();
        QCOMPARE(int(alignmentOf(1)), alignment);
    }

    // Separators and indexes outside the toolbar do nothing.
    void panelSeparatorsDoNothing()
    {
        FormattingPanel panel;
        int count = 0;
        connect(&panel, &FormattingPanel::operation, this, [&count] { ++count; });
        // 0 and 11 lie just outside the ten actions; 4 and 8 are the separators, found below at
        // positions 3 and 7.
        for (int index : {0, 4, 8, 11})
            panel.buttonClicked(index);
        QCOMPARE(count, 0);
        QCOMPARE(panel.Toolbar1->actions().size(), 10);
        QVERIFY(panel.Toolbar1->actions().at(3)->isSeparator());
        QVERIFY(panel.Toolbar1->actions().at(7)->isSeparator());
        QCOMPARE(panel.Toolbar1->actions().at(2)->toolTip(),
                 QStringLiteral("Выравнивание по правому краю"));
    }

    // The font dialog opens with the font chosen last, not with the selection's.
    void fontDialogRemembersLastChoice()
    {
        QFont chosen(QStringLiteral("DejaVu Serif"), 15);
        chosen.setBold(true);
        m_fontAnswer = chosen;
        select(0, 6);
        m_commands->chooseTextFont(nullptr);
        QCOMPARE(m_text->textCursor().charFormat().fontPointSize(), 15.0);
        QVERIFY(m_text->textCursor().charFormat().fontWeight() == QFont::Bold);
        // The first font went to positions 0 to 6 only, so a dialog that took its font from this
        // selection would not open with the chosen one.
        select(16, 20); // plain text in another font
        m_commands->chooseTextFont(nullptr);
        QCOMPARE(m_fontOpenedWith.size(), 2);
        // Entry 1 is the second opening; the first came before any choice and is not checked.
        QCOMPARE(m_fontOpenedWith.at(1).family(), chosen.family());
        QCOMPARE(m_fontOpenedWith.at(1).pointSizeF(), 15.0);
    }

    void cancelChangesNothing()
    {
        select(0, 6);
        // The HTML tells of the document's text and formats; the control's background is a
        // separate value and is compared apart.
        const QString before = m_text->toHtml();
        const qint32 back = m_text->backColor();
        m_fontAnswer.reset();
        m_colorAnswer.reset();
        m_commands->chooseTextFont(nullptr);
        m_commands->chooseTextColor(nullptr);
        m_commands->chooseBackColor(nullptr);
        QCOMPARE(m_text->toHtml(), before);
        QCOMPARE(m_text->backColor(), back);
    }

    // The text colour goes to the selection; the background to the whole control.
    void colours()
    {
        select(0, 6);
        m_colorAnswer = QColor(Qt::red);
        m_commands->chooseTextColor(nullptr);
        QCOMPARE(m_text->textCursor().charFormat().foreground().color(), QColor(Qt::red));
        // Moving to untouched text shows that red stayed within the first selection.
        select(16, 18);
        QVERIFY(m_text->textCursor().charFormat().foreground().color() != QColor(Qt::red));

        m_colorAnswer = QColor(0, 0, 255);
        m_commands->chooseBackColor(nullptr);
        // The number holds blue in the highest of its three bytes, so pure blue is 0xFF0000 and
        // not the 0x0000FF of Qt's RGB order.
        QCOMPARE(m_text->backColor(), 0xFF0000);
        QCOMPARE(m_text->palette().color(QPalette::Base), QColor(0, 0, 255));
        // The colour must not end up as a highlight in the character format, where it would become
        // part of the text.
        QVERIFY(!m_text->textCursor().charFormat().hasProperty(QTextFormat::BackgroundBrush));
    }

    void failingSaveIsReported()
    {
        m_commands->run(FormatOperation::SavePage, nullptr);
        // A working save shows nothing, so the one message counted below comes from the failure.
        QVERIFY(m_messages.shown.isEmpty());
        m_saveWorks = false;
        m_commands->run(FormatOperation::SavePage, nullptr);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.at(0).text, QStringLiteral("Имя файла указано не верно"));
        QCOMPARE(m_messages.shown.at(0).title, QStringLiteral("Ошибка"));
    }

    // With a selection the dialog offers it and only it prints, even when the user picks
    // the whole page in the dialog.
    void printSelectionOnly()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        bool offered = false;
        FormattingCommands::Dialogs d;
        // This captures locals by reference and may run only while this test does; init() makes
        // fresh commands before the next one.
        d.print = [&](QPrinter &printer, bool selection, QWidget *) {
            offered = selection;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Plays the user picking the whole page although a selection was offered; the first
            // paragraph must still stay out of the output.
            printer.setPrintRange(QPrinter::AllPages);
            return true;
        };
        m_commands->setDialogs(d);
        // Positions 14 to 27 are exactly the second paragraph.
        select(14, 27);
        m_commands->printPage(nullptr);
        QVERIFY(offered);
        QProcess p;
        // Needs the pdftotext tool on the machine; "-" sends the text to standard output. If the
        // program cannot start, waitForFinished() returns false and the test fails.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Вторая строка")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Первая")));
    }
};

QTEST_MAIN(TestFormatting)
#include "tst_formatting.moc"
