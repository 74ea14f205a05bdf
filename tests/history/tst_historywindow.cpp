#include "editing/PopupMenu.h"
#include "history/HistoryDialog.h"
#include "history/PageVersions.h"
#include "notices/NoticeBar.h"
#include "pages/PageController.h"
#include "pages/PageFolder.h"
#include "pages/PageNames.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "platform/Trash.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The windows of the page history: the notice bar that leaves the keyboard to the text,
// the deletion's «Вернуть», and fHistory.
class TestHistoryWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noticeLeavesTheKeyboardToTheText();
    void deletedPageComesBackFromTheNotice();
    void restoreIsOneUndoableStep();
    void deletedPageIsFoundInTheHistory();

private:
    std::unique_ptr<PageFolder> m_folder;
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<FakeTrash> m_trash;
    FakeDesktop m_desktop;
    FakeClock m_clock;
    RecordedMessages m_messages;
    std::unique_ptr<TextWindow> m_window;
    std::unique_ptr<PopupMenu> m_menu;
    std::unique_ptr<PageController> m_pages;
    std::unique_ptr<PageVersions> m_versions;
};

void TestHistoryWindow::init()
{
    m_folder = std::make_unique<PageFolder>();
    m_state = std::make_unique<QTemporaryDir>();
    m_trash = std::make_unique<FakeTrash>(m_state->filePath(QStringLiteral(".")));
    m_folder->write(PageNames::mainPageFile, QStringLiteral("главная"));
    m_folder->write(QStringLiteral("Дела.rtf"), QStringLiteral("первая версия"));
    m_window = std::make_unique<TextWindow>(&m_desktop);
    m_window->resize(400, 300);
    m_menu = std::make_unique<PopupMenu>();
    m_pages = std::make_unique<PageController>(m_window->text(), m_folder->dir.path(), &m_messages);
    m_pages->store().setClock(&m_clock);
    m_versions = std::make_unique<PageVersions>(m_pages.get(), m_menu.get(), m_window.get(),
                                                &m_clock, m_state->filePath("history"),
                                                m_trash.get());
    m_pages->setCurrentPagePath(m_folder->path(QStringLiteral("Дела.rtf")));
    m_pages->fillPageMenu();
    QVERIFY(m_pages->loadCurrentPage());
    m_window->show();
    m_window->activateWindow();
    m_window->text()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestHistoryWindow::cleanup()
{
    m_versions.reset();
    m_pages.reset();
    m_menu.reset();
    m_window.reset();
}

void TestHistoryWindow::noticeLeavesTheKeyboardToTheText()
{
    NoticeBar *bar = m_versions->noticeBar();
    QTest::keyClicks(m_window->text(), QStringLiteral("ab"));
    bar->tell(QStringLiteral("Страница изменена другой программой"));
    QVERIFY(bar->isVisible());
    // Typing goes on into the text, spaces included; the bar stays.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" cd"));
    QCOMPARE(QApplication::focusWidget(), m_window->text());
    QVERIFY(m_window->text()->toPlainText().startsWith(QStringLiteral("ab cd")));
    QVERIFY(bar->isVisible());
    // Esc closes it and types nothing.
    QTest::keyClick(m_window->text(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QVERIFY(m_window->text()->toPlainText().startsWith(QStringLiteral("ab cd")));
}

void TestHistoryWindow::deletedPageComesBackFromTheNotice()
{
    QVERIFY(m_pages->deletePage());
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("Дела.rtf"))));
    NoticeBar *bar = m_versions->noticeBar();
    QCOMPARE(bar->shown(), QStringList{"Страница «Дела» удалена."});
    auto *back = bar->findChild<QToolButton *>(QStringLiteral("bNoticeAction"));
    QVERIFY(back && back->isVisible());
    QCOMPARE(back->text(), QStringLiteral("Вернуть"));
    back->click();
    QCOMPARE(m_folder->read(QStringLiteral("Дела.rtf")), QStringLiteral("первая версия"));
    bool shown = false;
    for (QAction *a : m_pages->menu()->actions())
        shown |= a->text() == QStringLiteral("Дела") && a->isVisible();
    QVERIFY(shown);
    QVERIFY(m_messages.shown.isEmpty()); // nothing asked, no box
}

void TestHistoryWindow::restoreIsOneUndoableStep()
{
    QTextEdit *text = m_window->text();
    text->selectAll();
    text->insertPlainText(QStringLiteral("вторая"));
    QVERIFY(m_pages->saveCurrentPage());
    m_clock.current = m_clock.current.addSecs(600);
    text->selectAll();
    text->insertPlainText(QStringLiteral("испорчено"));

    QAction *item = m_menu->findChild<QAction *>(QStringLiteral("mnuHistory"));
    QVERIFY(item);
    const int at = int(m_menu->actions().indexOf(item));
    QCOMPARE(m_menu->actions().value(at - 1)->objectName(), QStringLiteral("mnuListProp"));
    item->trigger();
    auto *dialog = m_window->findChild<HistoryDialog *>(QStringLiteral("fHistory"));
    QVERIFY(dialog && dialog->isVisible());
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lVersions"));
    // Newest first: the save the window made on opening, then "вторая", then the first read.
    QCOMPARE(list->count(), 3);
    QVERIFY(list->item(2)->text().endsWith(QStringLiteral("изменена другой программой")));
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral("сохранена здесь")));
    list->setCurrentRow(2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(text->toPlainText(), QStringLiteral("первая версия"));
    // Ctrl+Z takes the whole restore back in one step.
    text->undo();
    QCOMPARE(text->toPlainText(), QStringLiteral("испорчено"));
}

void TestHistoryWindow::deletedPageIsFoundInTheHistory()
{
    QVERIFY(m_pages->deletePage());
    m_versions->noticeBar()->dismiss();
    HistoryDialog *dialog = m_versions->showHistory();
    auto *page = dialog->findChild<QComboBox *>(QStringLiteral("cPage"));
    QCOMPARE(page->count(), 2);
    QCOMPARE(page->itemText(1), QStringLiteral("Дела (удалена)"));
    page->setCurrentIndex(1);
    QCOMPARE(dialog->shownVersions().first().origin, PageHistory::Origin::BeforeDelete);
    dialog->findChild<QPushButton *>(QStringLiteral("bRestore"))->click();
    QCOMPARE(m_folder->read(QStringLiteral("Дела.rtf")), QStringLiteral("первая версия"));
    bool shown = false;
    for (QAction *a : m_pages->menu()->actions())
        shown |= a->text() == QStringLiteral("Дела") && a->isVisible();
    QVERIFY(shown);
    // The main page, shown meanwhile, is untouched.
    QCOMPARE(m_window->text()->toPlainText(), QStringLiteral("главная"));
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
