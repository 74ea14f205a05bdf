#include "PageFolder.h"
#include "controls/DsButton.h"
#include "pages/LinkQuestion.h"
#include "pages/LinkRule.h"
#include "pages/PageChooser.h"
#include "pages/ListPropDialog.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "platform/FakeDesktop.h"
#include "platform/InputBox.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {
const QString mainFile = QStringLiteral("Главная страница.rtf");

// The controller gets pointers to the text edit and the message list, so it is declared after them
// and destroyed before them. Альфа sorts before the main page, which makes it entry 1 and menu
// action 0.
struct Pages
{
    PageFolder folder;
    QTextEdit text;
    RecordedMessages messages;
    std::unique_ptr<PageController> pages;
    // Names the user would type, taken from the front one at a time. When none is left the asker
    // returns a null string, which the controller treats as a cancelled question.
    QStringList answers;

    Pages()
    {
        folder.write(mainFile, QStringLiteral("main text"));
        folder.write(QStringLiteral("Альфа.rtf"), QStringLiteral("alpha text"));
        pages = std::make_unique<PageController>(&text, folder.dir.path(), &messages);
        pages->setNameAsker([this](const QString &) {
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        pages->setCurrentPagePath(folder.path(mainFile));
        RtfFile::load(folder.path(mainFile), text.document());
        pages->fillPageMenu();
    }
    // Page entries all bear the object name mnuList1, so the result shows how many there are,
    // where they stand and which are hidden, but not which page each one is.
    QStringList menuNames() const
    {
        QStringList names;
        for (QAction *a : pages->menu()->actions())
            names << a->objectName() + (a->isVisible() ? "" : " (hidden)");
        return names;
    }
};
} // namespace

class TestPageWindows : public QObject
{
    Q_OBJECT
private slots:
    void menuFollowsThePages();
    void manyPagesMenuFitsTheScreen();
    void chooserOpensThePageTyped();
    void refusedNameIsAskedAgain();
    void messagesOfFailedCommands();
    void sheetProperties();
    void linkRule_data();
    void linkRule();
    void linkQuestionKeys();
    void pagesOpenAtTheirTop_data();
    void pagesOpenAtTheirTop();
    void newPageInputBox();
    void messageBoxShowsItsWholeTitle();
    void outsideChangesReachWindowAndMenu();
};

void TestPageWindows::menuFollowsThePages()
{
    Pages p;
    QCOMPARE(p.pages->menu()->objectName(), QStringLiteral("mnupopupList"));
    QCOMPARE(p.menuNames(), (QStringList{"mnuList1", "mnuList1", "mnuMore (hidden)", "mnuSep1", "mnuNew", "mnuDel"}));
    QCOMPARE(p.pages->menu()->actions().at(1)->text(), QStringLiteral("Главная страница"));
    QSignalSpy changed(p.pages.get(), &PageController::currentPageChanged);

    p.answers << QStringLiteral("Дом & сад");
    p.pages->menu()->findChild<QAction *>(QStringLiteral("mnuNew"))->trigger();
    QCOMPARE(p.menuNames(),
             (QStringList{"mnuList1", "mnuList1", "mnuList1", "mnuMore (hidden)", "mnuSep1", "mnuNew",
                          "mnuDel"}));
    QCOMPARE(p.pages->menu()->actions().at(2)->text(), QStringLiteral("Дом && сад"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toString(), p.folder.path(QStringLiteral("Дом & сад.rtf")));

    p.pages->menu()->actions().at(0)->trigger();
    QCOMPARE(p.text.toPlainText(), QStringLiteral("alpha text"));
    p.pages->menu()->findChild<QAction *>(QStringLiteral("mnuDel"))->trigger();
    QCOMPARE(p.menuNames(), (QStringList{"mnuList1 (hidden)", "mnuList1", "mnuList1", "mnuMore (hidden)",
                                         "mnuSep1", "mnuNew", "mnuDel"}));
    QCOMPARE(changed.last().first().toString(), p.folder.path(mainFile));
    QVERIFY(p.messages.shown.isEmpty());
}

// Past what the screen holds the menu keeps one column: «Ещё страницы...» leads to the
// chooser, and the page commands stay on the screen.
void TestPageWindows::manyPagesMenuFitsTheScreen()
{
    Pages p;
    for (int i = 0; i < 400; ++i)
        p.folder.write(QStringLiteral("Страница %1.rtf").arg(i, 3, 10, QLatin1Char('0')), QString());
    p.pages->fillPageMenu();
    QMenu *menu = p.pages->menu();
    QSignalSpy more(p.pages.get(), &PageController::chooserRequested);
    menu->popup(QPoint(0, 0));
    const auto shownPages = [&] {
        QStringList names;
        for (QAction *a : menu->actions())
            if (a->isVisible() && a->objectName() == QStringLiteral("mnuList1"))
                names << a->text();
        return names;
    };
    const QStringList shown = shownPages();
    QVERIFY(shown.size() > 5);
    QVERIFY(shown.size() < 400);
    QCOMPARE(shown.first(), QStringLiteral("Альфа"));
    QVERIFY(menu->height() <= menu->screen()->availableGeometry().height());
    for (const char *name : {"mnuMore", "mnuNew", "mnuDel"}) {
        QAction *a = menu->findChild<QAction *>(QLatin1String(name));
        QVERIFY(a->isVisible());
        QVERIFY(menu->rect().contains(menu->actionGeometry(a)));
    }
    menu->hide();
    menu->findChild<QAction *>(QStringLiteral("mnuMore"))->trigger();
    QCOMPARE(more.count(), 1);

    // A deleted page gives its row to the next one.
    menu->actions().at(0)->trigger();
    QVERIFY(p.pages->deletePage());
    menu->popup(QPoint(0, 0));
    const QStringList after = shownPages();
    QCOMPARE(after.size(), shown.size());
    QCOMPARE(after.mid(0, shown.size() - 1), shown.mid(1));
    menu->hide();
}

// Typed as the keyboard types it, Cyrillic included.
void typeInto(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

void TestPageWindows::chooserOpensThePageTyped()
{
    Pages p;
    p.folder.write(QStringLiteral("Рецепты.rtf"), QStringLiteral("recipes"));
    p.folder.write(QStringLiteral("Мои рецепты.rtf"), QStringLiteral("mine"));
    p.pages->fillPageMenu();
    QWidget owner;
    PageChooser *box = PageChooser::open(p.pages.get(), &p.text, &owner, false);
    QVERIFY(box->isVisible());
    // The current page is chosen at first, every page listed.
    QCOMPARE(box->rowCount(), 4);
    QCOMPARE(box->lPages->currentIndex().data().toString(), QStringLiteral("Главная страница"));

    typeInto(box->tFilter, QStringLiteral("РЕЦ"));
    QCOMPARE(box->rowCount(), 2);
    QCOMPARE(box->lPages->currentIndex().data().toString(), QStringLiteral("Рецепты"));
    QTest::keyClick(box->tFilter, Qt::Key_Down);
    QCOMPARE(box->lPages->currentIndex().data().toString(), QStringLiteral("Мои рецепты"));
    QTest::keyClick(box->tFilter, Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCOMPARE(p.text.toPlainText(), QStringLiteral("mine"));
    QCOMPARE(p.pages->currentPagePath(), p.folder.path(QStringLiteral("Мои рецепты.rtf")));

    // Opened again: the query is gone and the new current page is chosen; Esc changes nothing.
    QCOMPARE(PageChooser::open(p.pages.get(), &p.text, &owner, false), box);
    QVERIFY(box->tFilter->text().isEmpty());
    QCOMPARE(box->lPages->currentIndex().data().toString(), QStringLiteral("Мои рецепты"));
    typeInto(box->tFilter, QStringLiteral("нет такой"));
    QCOMPARE(box->rowCount(), 0);
    QTest::keyClick(box->tFilter, Qt::Key_Return);
    QTest::keyClick(box->tFilter, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QCOMPARE(p.text.toPlainText(), QStringLiteral("mine"));
}

void TestPageWindows::refusedNameIsAskedAgain()
{
    Pages p;
    QStringList proposals;
    // The first question proposes nothing and is answered with the name of an existing page. The
    // second must come with that name filled in, so that the user can correct it; the empty answer
    // then ends the command after a single message.
    p.pages->setNameAsker([&](const QString &proposed) {
        proposals << proposed;
        return proposals.size() == 1 ? QStringLiteral("Альфа") : QString();
    });
    QVERIFY(!p.pages->newPage());
    QCOMPARE(proposals, (QStringList{QString(), QStringLiteral("Альфа")}));
    QCOMPARE(p.messages.shown.size(), 1);
    QCOMPARE(p.messages.shown[0].title, QStringLiteral("Добавление страницы"));
    QVERIFY(p.messages.shown[0].text.contains(QStringLiteral("Альфа")));
    QCOMPARE(p.pages->store().pageCount(), 2);
}

// Three failures in a row, each adding one message to the list, so the indexes 0, 1 and 2 follow
// the order of the commands.
void TestPageWindows::messagesOfFailedCommands()
{
    Pages p;
    p.pages->deletePage();
    QCOMPARE(p.messages.shown.size(), 1);
    QCOMPARE(p.messages.shown[0].icon, Messages::Information);
    QCOMPARE(p.messages.shown[0].title, QStringLiteral("Plumka - Удаление страницы"));
    QCOMPARE(p.messages.shown[0].text, QStringLiteral("Главную страницу удалить нельзя"));

    // A page that cannot be opened leaves the caret and the selection where they were.
    QTextCursor selection(p.text.document());
    // Selects "in t" of "main text". Anchor and position are checked separately later, since a
    // reload would put both at 0 even though the text stayed the same.
    selection.setPosition(2);
    selection.setPosition(6, QTextCursor::KeepAnchor);
    p.text.setTextCursor(selection);
    QFile::remove(p.folder.path(QStringLiteral("Альфа.rtf")));
    QVERIFY(!p.pages->switchPage(1));
    QCOMPARE(p.text.textCursor().anchor(), 2);
    QCOMPARE(p.text.textCursor().position(), 6);
    QCOMPARE(p.messages.shown[1].icon, Messages::Stop);
    QCOMPARE(p.messages.shown[1].title, QStringLiteral("Plumka"));
    QCOMPARE(p.messages.shown[1].text, QStringLiteral("Указаной страницы не существует!"));

    // A save that fails says so, with the file, rather than blaming the other page.
    p.folder.setReadOnly(mainFile, true);
    p.folder.write(QStringLiteral("Альфа.rtf"), QStringLiteral("alpha text"));
    p.text.document()->setModified(true); // an unedited page is not saved at all
    QVERIFY(!p.pages->switchPage(1));
    QCOMPARE(p.messages.shown[2].title, QStringLiteral("Plumka"));
    QVERIFY(p.messages.shown[2].text.contains(p.folder.path(mainFile)));
    QCOMPARE(p.text.toPlainText(), QStringLiteral("main text"));
}

// The dialog reads the store each time it is shown, so one dialog serves several pages and edits.
// It closes by Esc as well as by its button.
void TestPageWindows::sheetProperties()
{
    Pages p;
    p.pages->newPage(); // cancelled: nothing asked for
    p.answers << QStringLiteral("Пустая");
    QVERIFY(p.pages->newPage());
    ListPropDialog dialog(&p.pages->store());
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lLName"));
    auto *symbols = dialog.findChild<QLabel *>(QStringLiteral("lSymbols"));
    QCOMPARE(dialog.objectName(), QStringLiteral("fListProp"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Свойства листа"));
    QVERIFY(name->isReadOnly());
    // The path is shown without its .rtf suffix, and it is shown although the new page has not
    // been saved yet.
    QCOMPARE(name->text(), p.folder.path(QStringLiteral("Пустая")));
    QCOMPARE(symbols->text(), QStringLiteral("0"));

    dialog.close();
    // The text is changed while the dialog is closed: the next show has to count again. "ab\ncd"
    // gives 2 + 1 + 2 = 5, the line break counting as one character.
    p.text.setPlainText(QStringLiteral("ab\ncd"));
    dialog.show();
    QCOMPARE(symbols->text(), QStringLiteral("5"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    dialog.show();
    auto *close = dialog.findChild<DsButton *>(QStringLiteral("bClose"));
    QCOMPARE(close->caption(), QStringLiteral("Закрыть"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestPageWindows::linkRule_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("link");
    QTest::newRow("plain") << "http://example.org" << true;
    QTest::newRow("mixed case") << "HtTP://EXAMPLE.org" << true;
    QTest::newRow("bare scheme") << "http://" << true;
    QTest::newRow("secure") << "https://example.org" << false;
    QTest::newRow("blank first") << " http://example.org" << false;
    QTest::newRow("short") << "http:/" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestPageWindows::linkRule()
{
    QFETCH(QString, selection);
    QFETCH(bool, link);
    QCOMPARE(LinkRule::isLink(selection), link);
}

// Enter opens exactly the selection as one argument; Esc and "Нет" open nothing.
void TestPageWindows::linkQuestionKeys()
{
    FakeDesktop desktop;
    QTextEdit text;
    text.setPlainText(QStringLiteral("see http://example.org/a b; rm -rf ~"));
    QTextCursor c = text.textCursor();
    // Position 4 is just after "see ", so the selection runs from the address to the end of the
    // text, with its blanks and the semicolon.
    c.setPosition(4);
    c.setPosition(int(text.toPlainText().size()), QTextCursor::KeepAnchor);
    text.setTextCursor(c);
    LinkQuestion question(&desktop, &text);
    QCOMPARE(question.objectName(), QStringLiteral("frmQuest"));
    QCOMPARE(question.windowTitle(), QStringLiteral("Plumka"));
    QVERIFY(!question.isModal());

    question.ask();
    QTest::keyClick(&question, Qt::Key_Escape);
    QVERIFY(!question.isVisible());
    question.ask();
    QTest::mouseClick(question.findChild<DsButton *>(QStringLiteral("bClose")), Qt::LeftButton);
    QVERIFY(!question.isVisible());
    // Checked after both ways of declining, before the accepting key adds its entry.
    QVERIFY(desktop.opened.isEmpty());

    question.ask();
    QTest::keyClick(question.findChild<DsButton *>(QStringLiteral("bYes")), Qt::Key_Return);
    QVERIFY(!question.isVisible());
    // One list entry equal to the whole selection: nothing was split off at a blank or at the
    // semicolon, and the two declined questions left nothing to be opened later.
    QCOMPARE(desktop.opened, QStringList{QStringLiteral("http://example.org/a b; rm -rf ~")});
}

// However a page comes into the window, it shows from its top with the caret first.
void TestPageWindows::pagesOpenAtTheirTop_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("start-up") << "start-up";
    QTest::newRow("chosen from the menu") << "switch";
    QTest::newRow("main page after a delete") << "delete";
}

void TestPageWindows::pagesOpenAtTheirTop()
{
    QFETCH(QString, how);
    PageFolder folder;
    QString lines;
    // 300 lines in a window 150 pixels high make sure that there is something to scroll; with a
    // short page the top would be the only possible place.
    for (int i = 0; i < 300; ++i)
        lines += QStringLiteral("строка %1\n").arg(i);
    folder.write(mainFile, lines);
    folder.write(QStringLiteral("Альфа.rtf"), lines);
    RichTextEdit text;
    text.resize(200, 150);
    text.show();
    // Scroll ranges depend on the laid-out window, so the test waits until it is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    RecordedMessages messages;
    PageController pages(&text, folder.dir.path(), &messages);
    pages.setCurrentPagePath(folder.path(mainFile));
    pages.fillPageMenu();
    // Only the start-up row loads through the controller. The others put the main page in directly
    // and then use the command under test.
    if (how == QLatin1String("start-up"))
        QVERIFY(pages.loadCurrentPage());
    else
        QVERIFY(text.loadFile(folder.path(mainFile)));
    if (how != QLatin1String("start-up")) {
        QVERIFY(pages.switchPage(1));
        QCOMPARE(pages.currentPagePath(), folder.path(QStringLiteral("Альфа.rtf")));
    }
    if (how == QLatin1String("delete")) {
        // Moves to the end of Альфа first, so a scroll position carried over from the deleted page
        // to the main page would be noticed.
        text.moveCursor(QTextCursor::End);
        QVERIFY(pages.deletePage());
    }
    // Lets events that are still queued run, as one of them could move the view after the command
    // has returned.
    QCoreApplication::processEvents();
    QCOMPARE(text.textCursor().position(), 0);
    QCOMPARE(text.verticalScrollBar()->value(), 0);
    // Shows that the view could have been elsewhere; without this, a scroll value of 0 would prove
    // nothing.
    QVERIFY(text.verticalScrollBar()->maximum() > 0);
    // The caret is a working one: what is typed goes before the first character, and the
    // caret moves on with it.
    QTest::keyClicks(&text, QStringLiteral("xy"));
    QVERIFY(text.toPlainText().startsWith(QStringLiteral("xyстрока 0")));
    QCOMPARE(text.textCursor().position(), 2);
}

// The new-page box: Russian buttons, no minimise or maximise, its title whole.
void TestPageWindows::newPageInputBox()
{
    QWidget owner;
    const QString title = QStringLiteral("Добавление страницы");
    const std::unique_ptr<QInputDialog> box = InputBox::create(
        &owner, title, QStringLiteral("Укажите название новой страницы:"), QStringLiteral("x"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QStringList captions;
    for (const QPushButton *b : box->findChildren<QPushButton *>())
        captions << b->text();
    // The order of dialog buttons differs between platforms, so the captions are sorted: the Latin
    // OK comes before the Cyrillic Отмена.
    captions.sort();
    QCOMPARE(captions, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")}));
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The title bar is drawn by the window system, out of reach of the test. The box's own font in
    // bold serves as an estimate of the title's width, with 60 pixels on top of it.
    QFont bold = box->font();
    bold.setBold(true);
    QVERIFY(box->width() > QFontMetrics(bold).horizontalAdvance(title) + 60);
    QCOMPARE(box->textValue(), QStringLiteral("x"));
}

// A short message under a long title: the box is made wide enough for the title.
void TestPageWindows::messageBoxShowsItsWholeTitle()
{
    const QString title = QStringLiteral("Plumka - Удаление страницы, длинный заголовок");
    // The text "Нет" alone would make a narrow box, so the width measured below can only come from
    // the title.
    const auto box = MessageBoxes::create(Messages::Information, title, QStringLiteral("Нет"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QFont bold = box->font();
    bold.setBold(true);
    QVERIFY(box->width() > QFontMetrics(bold).horizontalAdvance(title) + 60);
    const auto buttons = box->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));
}

// What another program does to the pages shows in the window and the menu by itself: the
// new text with the caret where it was, new pages in the menu, and for an edited page one
// message naming both versions.
void TestPageWindows::outsideChangesReachWindowAndMenu()
{
    Pages p;
    FakeClock clock;
    // With a fixed clock the date and time in the name of the saved copy are known in advance, and
    // the name can be compared as a whole.
    p.pages->store().setClock(&clock);
    QTextCursor caret(p.text.document());
    caret.setPosition(6);
    p.text.setTextCursor(caret);
    const QString mainPath = p.folder.path(mainFile);
    // Replaces the page as a sync program does: the new text goes to a temporary file that then
    // takes the page's name. The old file has to go first, because QFile::rename() does not
    // overwrite. For a moment the page does not exist, and the program must not take that for a
    // deletion.
    const auto replace = [&](const QString &text) {
        p.folder.write(QStringLiteral(".syncthing.tmp"), text);
        QVERIFY(QFile::remove(mainPath));
        QVERIFY(QFile::rename(p.folder.path(QStringLiteral(".syncthing.tmp")), mainPath));
    };
    replace(QStringLiteral("main text from elsewhere"));
    // The change is noticed while events are processed, so the check is repeated until it holds or
    // time runs out. The page is unedited, hence the new text simply replaces the old.
    QTRY_COMPARE(p.text.toPlainText(), QStringLiteral("main text from elsewhere"));
    QCOMPARE(p.text.textCursor().position(), 6);

    p.folder.write(QStringLiteral("Бета.rtf"), QStringLiteral("beta"));
    // Ends in .rtf like a page, but is the kind of lock file that office programs put beside an
    // open document; the menu must leave it out.
    p.folder.write(QStringLiteral("~$Бета.rtf"), QStringLiteral("lock"));
    const auto captions = [&] {
        QStringList names;
        for (QAction *a : p.pages->menu()->actions())
            if (a->isVisible() && a->objectName() == QStringLiteral("mnuList1"))
                names << a->text();
        return names;
    };
    // Бета comes last although it sorts second: pages found during the run are added at the end,
    // so the existing numbers stay valid.
    QTRY_COMPARE(captions(), (QStringList{"Альфа", "Главная страница", "Бета"}));

    // The caret is still at 6, after "main t", so the text becomes "main tmine ext from
    // elsewhere". From here on the page counts as edited and can no longer be replaced silently.
    p.text.textCursor().insertText(QStringLiteral("mine "));
    replace(QStringLiteral("third"));
    QTRY_COMPARE(p.messages.shown.size(), 1);
    const QString copy =
        QStringLiteral("Главная страница (изменена другой программой 14.12.2026 13-52)");
    QCOMPARE(p.messages.shown.at(0).text,
             QStringLiteral("Страница \"Главная страница\" изменена другой программой, пока вы "
                            "её редактировали.\nВерсия другой программы сохранена как страница "
                            "\"%1\", ваш текст — на странице \"Главная страница\".")
                 .arg(copy));
    // Neither version is lost: the user's text keeps the page's own file, and the other program's
    // text goes to a new page, which then appears in the menu.
    QCOMPARE(p.folder.read(mainFile), QStringLiteral("main tmine ext from elsewhere"));
    QCOMPARE(p.folder.read(copy + ".rtf"), QStringLiteral("third"));
    QTRY_VERIFY(captions().contains(copy));
}

// The windows above need a QApplication; this macro supplies a main() that creates one and runs
// the tests.
QTEST_MAIN(TestPageWindows)
#include "tst_pagewindows.moc"
