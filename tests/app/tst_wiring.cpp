#include "app/PageTools.h"
#include "app/Program.h"
#include "DefaultSkin.h"
#include "controls/DsButton.h"
#include "editing/PopupMenu.h"
#include "export/ExportCommand.h"
#include "pages/ZoomControl.h"
#include "help/AboutBox.h"
#include "pages/LinkQuestion.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/FakeTrayHost.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "settings/FormattingPanel.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"
#include "skin/SkinButton.h"
#include "skin/SkinWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {
class FreeLock : public InstanceLock
{
public:
    bool acquire(const QString &) override { return true; }
};
} // namespace

// The running program's routes: keys, mouse and skin buttons reach the right commands.
class TestWiring : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    FreeLock m_lock;
    FakeClock m_clock;
    FakeTrayHost m_tray;
    std::unique_ptr<Program> m_program;

    RichTextEdit *text() const { return m_program->textWindow()->text(); }
    QWidget *topLevel(const QString &name) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(copyDefaultSkin(m_dir.path()));
    }

    void init()
    {
        m_program = std::make_unique<Program>(
            Program::Platform{&m_desktop, &m_messages, &m_lock, &m_clock, nullptr, &m_tray},
            m_dir.path());
        QCOMPARE(m_program->start(), Startup::Running);
        text()->setPlainText(QStringLiteral("abc"));
        text()->setFocus();
    }

    void cleanup() { m_program.reset(); }

    void ctrlKeyRunsItsCommandOnly()
    {
        QTextCursor c = text()->textCursor();
        c.movePosition(QTextCursor::End);
        text()->setTextCursor(c);
        QTest::keyClick(text(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(text()->toPlainText(), QStringLiteral("abc") + QString(34, u'_'));
        // Ctrl+D calculates and nothing else: the control's own delete never runs.
        text()->setPlainText(QStringLiteral("1+2 x"));
        c = text()->textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        text()->setTextCursor(c);
        QTest::keyClick(text(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(text()->toPlainText(), QStringLiteral("3 x"));
        // Keys outside the table reach the control.
        QTest::keyClick(text(), Qt::Key_A);
        QCOMPARE(text()->toPlainText(), QStringLiteral("3a x"));
    }

    void ctrlSSwitchesModeFromEitherWindow()
    {
        const bool framed = m_program->skinWindow()->isVisible();
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_program->skinWindow()->isVisible(), !framed);
        QTest::keyClick(m_program->skinWindow(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_program->skinWindow()->isVisible(), framed);
    }

    // The skin window has no text input: what is typed there goes into the text (its
    // Ctrl+letter keys run their commands, as above).
    void keysTypedInTheSkinWindowGoToTheText()
    {
        text()->moveCursor(QTextCursor::End);
        for (const QChar c : QStringLiteral("mжq"))
            QTest::sendKeyEvent(QTest::Click, m_program->skinWindow(), Qt::Key_unknown, QString(c),
                                {});
        QTest::keyClick(m_program->skinWindow(), Qt::Key_Backspace);
        QCOMPARE(text()->toPlainText(), QStringLiteral("abcmж"));
    }

    // Keys that reach the settings dialog after Enter confirmed and closed it go into the
    // text, not into the field that had the focus.
    void keysAfterSettingsConfirmGoToTheText()
    {
        SettingsDialog *s = m_program->settingsDialog();
        s->show();
        const QString width = s->fFullWidth->text();
        text()->moveCursor(QTextCursor::End);
        QTest::keyClick(s->fFullWidth, Qt::Key_Return);
        QVERIFY(!s->isVisible());
        QTest::sendKeyEvent(QTest::Click, s->fFullWidth, Qt::Key_unknown, QStringLiteral("7"), {});
        QCOMPARE(s->fFullWidth->text(), width);
        QCOMPARE(text()->toPlainText(), QStringLiteral("abc7"));
    }

    void ctrlFOpensFindInTextOnlyMode()
    {
        QVERIFY(!m_program->skinWindow()->isVisible());
        QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(topLevel(QStringLiteral("fFind")));
    }

    // F3 before any search asks for the find dialog; after one it steps on from the
    // selection in the text window and in the skin window, also once the dialog is closed.
    void f3FindsNextFromEitherWindow()
    {
        text()->setPlainText(QStringLiteral("ab ab"));
        QTest::keyClick(text(), Qt::Key_F3);
        auto *find = qobject_cast<QDialog *>(topLevel(QStringLiteral("fFind")));
        QVERIFY(find);
        auto *field = find->findChild<QLineEdit *>(QStringLiteral("FindString"));
        field->setText(QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(text()->textCursor().selectionStart(), 0);
        find->close();
        QTest::keyClick(text(), Qt::Key_F3);
        QCOMPARE(text()->textCursor().selectionStart(), 3);
        QCOMPARE(text()->textCursor().selectedText(), QStringLiteral("ab"));
        QTest::keyClick(m_program->skinWindow(), Qt::Key_F3);
        QCOMPARE(text()->textCursor().selectionStart(), 0);
        QTest::keyClick(text(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(text()->textCursor().selectionStart(), 3);
        QCOMPARE(text()->toPlainText(), QStringLiteral("ab ab"));
    }

    void zoomKeysFromEitherWindow()
    {
        ZoomControl *zoom = m_program->pageTools()->zoom();
        QTest::keyClick(text(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text()->zoomPercent(), 110);
        QTest::keyClick(m_program->skinWindow(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(text(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom->percent(), 90);
        QTest::keyClick(text(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoom->percent(), 100);
        // The keys typed nothing.
        QCOMPARE(text()->toPlainText(), QStringLiteral("abc"));
    }

    // «Экспорт...» writes the page in the format of the file type chosen; a file that
    // cannot be written is said in a box.
    void exportMenuItemWritesThePage()
    {
        ExportCommand *exporter = m_program->pageTools()->exporter();
        QString proposed;
        QString chosen = m_dir.filePath(QStringLiteral("out"));
        exporter->setChooser([&](QWidget *, const QString &p) {
            proposed = p;
            return ExportCommand::Choice{chosen, ExportFormat::Format::Markdown};
        });
        QTextCursor cursor(text()->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral(" def"), bold);
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuExport"))->trigger();
        QVERIFY(proposed.endsWith(QStringLiteral("Главная страница")));
        QFile file(m_dir.filePath(QStringLiteral("out.md")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("abc** def**"));
        QVERIFY(m_messages.shown.isEmpty());

        // The folder is offered again.
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuExport"))->trigger();
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());

        chosen = m_dir.filePath(QStringLiteral("no/such/folder/out.md"));
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuExport"))->trigger();
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.first().title, QStringLiteral("Ошибка"));
        QVERIFY2(m_messages.shown.first().text.startsWith(QStringLiteral("Не удалось записать файл «%1»").arg(chosen)),
                 qPrintable(m_messages.shown.first().text));

        // Half a page still coming in is not exported.
        exporter->setLoadingQuery([] { return true; });
        proposed.clear();
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuExport"))->trigger();
        QCOMPARE(proposed, QString());
        QCOMPARE(m_messages.shown.size(), 2);
        QVERIFY(m_messages.shown.last().text.startsWith(QStringLiteral("Страница ещё загружается")));
    }

    // The search across all pages (ours): Ctrl+Shift+F in either window and the context
    // menu open one window, above the others when the box asks for it.
    void ctrlShiftFOpensFindAllPages()
    {
        m_program->settingsDialog()->cAlTop->setChecked(true);
        QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QWidget *find = topLevel(QStringLiteral("FindAllPages"));
        QVERIFY(find);
        QVERIFY(!topLevel(QStringLiteral("fFind")));
        QVERIFY(onTop(find));
        find->hide();
        QTest::keyClick(m_program->skinWindow(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(topLevel(QStringLiteral("FindAllPages")), find);
        find->hide();
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuFindAll"))->trigger();
        QCOMPARE(topLevel(QStringLiteral("FindAllPages")), find);
    }

    // The page chooser (ours): Ctrl+G in either window, the context menu and the page menu's
    // «Ещё страницы...» open one box.
    void ctrlGOpensThePageChooser()
    {
        const QString before = text()->toPlainText();
        QTest::keyClick(text(), Qt::Key_G, Qt::ControlModifier);
        QWidget *chooser = topLevel(QStringLiteral("PageChooser"));
        QVERIFY(chooser);
        QCOMPARE(text()->toPlainText(), before); // the key stops at the table
        chooser->hide();
        QTest::keyClick(m_program->skinWindow(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(topLevel(QStringLiteral("PageChooser")), chooser);
        chooser->hide();
        m_program->commands()->menu()->findChild<QAction *>(QStringLiteral("mnuChoosePage"))->trigger();
        QCOMPARE(topLevel(QStringLiteral("PageChooser")), chooser);
        chooser->hide();
        m_program->pages()->menu()->findChild<QAction *>(QStringLiteral("mnuMore"))->trigger();
        QCOMPARE(topLevel(QStringLiteral("PageChooser")), chooser);
        chooser->hide();
    }

    void skinHelpButtonShowsTheOneAboutBox()
    {
        QVERIFY(!m_program->aboutBox());
        m_program->skinWindow()->runReleaseAction(SkinButtonId::Help);
        QPointer<AboutBox> about = m_program->aboutBox();
        QVERIFY(about && about->isVisible());
        about->hide();
        m_program->skinWindow()->runReleaseAction(SkinButtonId::Help);
        QCOMPARE(m_program->aboutBox(), about.data());
        QVERIFY(about->isVisible());
    }

    // The two skin buttons without a key of their own are in the context menu: the page
    // button's menu as a submenu, the help button's About box as an item.
    void skinButtonsWithoutKeysAreInTheMenu()
    {
        QMenu *menu = m_program->commands()->menu();
        QAction *pages = menu->findChild<QAction *>(QStringLiteral("mnuPages"));
        if (!pages) {
            for (QAction *a : menu->actions())
                if (a->objectName() == QLatin1String("mnuPages"))
                    pages = a;
        }
        QVERIFY(pages);
        QCOMPARE(pages->menu(), m_program->pages()->menu());
        QVERIFY(!m_program->aboutBox());
        menu->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QVERIFY(m_program->aboutBox() && m_program->aboutBox()->isVisible());
    }

    void rightPressOpensContextMenu()
    {
        QTest::mousePress(text()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(m_program->commands()->menu()->isVisible());
        QCOMPARE(m_program->commands()->menu()->objectName(), QStringLiteral("mnuPopup"));
        m_program->commands()->menu()->close();
    }

    void clickOnHttpSelectionAsks_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("asks");
        QTest::newRow("lower case") << "http://example.org" << true;
        QTest::newRow("mixed case") << "HtTp://example.org" << true;
        QTest::newRow("secure scheme") << "https://example.org" << false;
        QTest::newRow("blank first") << " http://example.org" << false;
    }
    void clickOnHttpSelectionAsks()
    {
        QFETCH(QString, content);
        QFETCH(bool, asks);
        text()->setPlainText(content);
        // A selection made with the mouse: the click comes as the button goes up.
        QTest::mousePress(text()->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
        text()->selectAll();
        QTest::mouseRelease(text()->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
        QCOMPARE(m_program->linkQuestion()->isVisible(), asks);
        m_program->linkQuestion()->hide();
    }

    void settingsConfirmApplies()
    {
        SettingsDialog *s = m_program->settingsDialog();
        s->show();
        s->cScrols->setChecked(true);
        s->fTranspFull->clear();
        s->fFullWidth->setText(QStringLiteral("4000"));
        s->fFullHeight->setText(QStringLiteral("3000"));
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(!s->isVisible());
        QCOMPARE(s->fTranspFull->text(), QStringLiteral("100"));
        // Text-only mode takes the boxes' size, and scroll bars on leave no margin.
        QCOMPARE(m_program->textWindow()->size(), QSize(267, 200));
        QCOMPARE(m_program->textWindow()->text()->size(), QSize(267, 200));
    }

    static bool onTop(QWidget *w)
    {
        return w->windowHandle() && (w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    // With always-on-top applied, whatever box or dialog the program opens later joins
    // the top layer and is owned by a shown program window.
    void dialogsJoinTheTopLayer()
    {
        SettingsDialog *s = m_program->settingsDialog();
        s->show();
        s->cAlTop->setChecked(true);
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(onTop(m_program->textWindow()));

        QMessageBox box;
        box.setText(QStringLiteral("Главную страницу удалить нельзя"));
        box.show();
        QVERIFY(onTop(&box));
        QCOMPARE(box.windowHandle()->transientParent(), m_program->textWindow()->windowHandle());

        QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier);
        QWidget *find = topLevel(QStringLiteral("fFind"));
        QVERIFY(find);
        QVERIFY(onTop(find));
        // Taking the program off the layer takes the open find dialog along.
        s->show();
        s->cAlTop->setChecked(false);
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(!onTop(find));
        QVERIFY(!onTop(m_program->textWindow()));
    }

    // The link question goes on top when the box is ticked, before it is applied.
    void linkQuestionFollowsTheBox()
    {
        m_program->settingsDialog()->cAlTop->setChecked(true);
        text()->setPlainText(QStringLiteral("http://example.org"));
        QTest::mousePress(text()->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
        text()->selectAll();
        QTest::mouseRelease(text()->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
        QVERIFY(m_program->linkQuestion()->isVisible());
        QVERIFY(onTop(m_program->linkQuestion()));
        m_program->linkQuestion()->hide();
    }

    // Choosing a page from the page button's menu ends the button's press.
    void pageButtonComesBackAfterChoice()
    {
        SkinButton *list = m_program->skinWindow()->button(SkinButtonId::List);
        list->setLook(SkinButton::Look::Pressed);
        QVERIFY(m_program->pages()->store().pageCount() >= 1);
        m_program->pages()->switchPage(1);
        QCOMPARE(list->look(), SkinButton::Look::Normal);
    }

    // A window off every screen comes back at each mode switch; one on screen stays put.
    void offScreenWindowsComeBack()
    {
        const QRect screen(QPoint(0, 0), m_desktop.screen);
        TextWindow *first = m_program->textWindow();
        SkinWindow *full = m_program->skinWindow();
        QVERIFY(!full->isVisible());
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        const QPoint offset = first->pos() - full->pos();
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        first->move(-20000, 50000);
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(full->isVisible());
        QVERIFY(screen.contains(full->dragArea()->geometry().translated(full->pos())));
        QCOMPARE(first->pos() - full->pos(), offset);
        first->move(90000, -300);
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!full->isVisible());
        QVERIFY(screen.contains(first->geometry()));

        first->move(123, 77);
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(text(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(first->pos(), QPoint(123, 77));
    }

    // Typing into a size box resizes the text window at once (text-only mode); a number
    // past the limit waits for "Да", which clamps it.
    void sizeBoxesResizeWhileTyping()
    {
        SettingsDialog *s = m_program->settingsDialog();
        // Typed into the open dialog: what reaches it closed goes into the text.
        s->show();
        s->fFullWidth->setText(QStringLiteral("4000"));
        QCOMPARE(m_program->textWindow()->width(), qRound(4000 / 15.0));
        QTest::sendKeyEvent(QTest::Click, s->fFullWidth, Qt::Key_unknown, QStringLiteral("0"), {});
        QCOMPARE(s->fFullWidth->text(), QStringLiteral("40000"));
        QCOMPARE(m_program->textWindow()->width(), qRound(4000 / 15.0));
        emit s->confirmed();
        QCOMPARE(s->fFullWidth->text(), QStringLiteral("32500"));
        // At 15 twips per pixel; the text control adds the scroll-bar margin.
        const int margin = m_program->textWindow()->scrollComp();
        QCOMPARE(m_program->textWindow()->width(), qRound(32500 / 15.0));
        QCOMPARE(m_program->textWindow()->text()->width(), qRound((32500 + margin) / 15.0));
        s->fFullHeight->setText(QStringLiteral("3000"));
        QCOMPARE(m_program->textWindow()->height(), 200);
        QCOMPARE(m_program->textWindow()->text()->height(), qRound((3000 + margin) / 15.0));
    }

    // The defaults button fills the boxes; the size boxes and the scheduler act at once,
    // the rest waits for "Да".
    void defaultsButton()
    {
        SettingsDialog *s = m_program->settingsDialog();
        s->fFullWidth->setText(QStringLiteral("5000"));
        s->fTranspFull->setText(QStringLiteral("40"));
        s->cTaskOn->setChecked(false);
        s->Slider1->setValue(2);
        SettingsDialog::setCheckState(s->cAlTop, 1);
        s->cLip->setChecked(true);
        QTest::mouseClick(s->bSetDefault, Qt::LeftButton, {}, s->bSetDefault->rect().center());
        const QSize area(m_program->skinWindow()->layout().textWidth,
                         m_program->skinWindow()->layout().textHeight);
        QCOMPARE(s->fFullWidth->text(), QString::number(area.width()));
        QCOMPARE(s->fFullHeight->text(), QString::number(area.height()));
        QCOMPARE(m_program->textWindow()->size(), area / 15);
        QCOMPARE(s->fTranspFull->text(), QStringLiteral("100"));
        QCOMPARE(s->FlatScrollBar1->value(), 100);
        QVERIFY(s->cTaskOn->isChecked());
        QCOMPARE(s->Slider1->value(), 0);
        QCOMPARE(SettingsDialog::checkState(s->cAlTop), 0);
        QVERIFY(!s->cLip->isChecked());
    }

    // A box holding a lone point or nothing reaches neither the windows nor the file as
    // a damaged value.
    void lonePointAndEmptyBoxes()
    {
        SettingsDialog *s = m_program->settingsDialog();
        s->show();
        s->fTranspFull->setText(QStringLiteral("."));
        s->fTranspFirst->clear();
        s->fFullHeight->setText(QStringLiteral("."));
        QTest::keyClick(s->fTranspFull, Qt::Key_Return);
        QCOMPARE(s->fTranspFull->text(), QStringLiteral("100"));
        QCOMPARE(s->fTranspFirst->text(), QStringLiteral("100"));
        QCOMPARE(m_program->textWindow()->windowOpacity(), 1.0);
        s->fTranspFull->setText(QStringLiteral("1..2"));
        QVERIFY(m_program->exitRoutine().writeSettings());
        QFile ini(m_dir.filePath("plumka.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = ini.readAll().split('\n');
        QCOMPARE(lines.value(6).trimmed(), QByteArray("SkinTransp=1"));
        QCOMPARE(lines.value(7).trimmed(), QByteArray("TextTransp=100"));
        QCOMPARE(lines.value(10).trimmed(), QByteArray("TextHeight=32500"));
    }

    // Ctrl+P and the context-menu item show the formatting panel; a closed panel comes
    // back anew.
    void formattingPanelEntryPoints()
    {
        QTest::keyClick(text(), Qt::Key_P, Qt::ControlModifier);
        QPointer<FormattingPanel> panel = m_program->formattingPanel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->windowTitle(), QStringLiteral("Панель инструментов"));
        panel->close();
        QTRY_VERIFY(!panel);
        m_program->commands()->run(EditCommand::FormattingPanel);
        QVERIFY(m_program->formattingPanel() && m_program->formattingPanel()->isVisible());
        // Its buttons act on the text.
        text()->selectAll();
        m_program->formattingPanel()->buttonClicked(3);
        QCOMPARE(text()->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // It hides to the notification area with the other windows and comes back with them.
        m_program->commands()->run(EditCommand::Tray);
        QVERIFY(m_tray.iconShown());
        QVERIFY(!m_program->formattingPanel()->isVisible());
        m_tray.click();
        QVERIFY(m_program->formattingPanel()->isVisible());
        m_program->formattingPanel()->close();
    }

    void pageButtonTipFollowsCurrentPage()
    {
        m_program->pages()->setCurrentPagePath(m_dir.filePath("Список.rtf"));
        QCOMPARE(m_program->skinWindow()->button(SkinButtonId::List)->toolTip(),
                 m_dir.filePath("Список"));
    }
};

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
