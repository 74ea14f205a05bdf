#include "PageFolder.h"
#include "controls/DsButton.h"
#include "pages/LinkQuestion.h"
#include "pages/LinkRule.h"
#include "pages/ListPropDialog.h"
#include "pages/PageController.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {
const QString mainFile = QStringLiteral("Главная страница.rtf");

struct Pages
{
    PageFolder folder;
    QTextEdit text;
    RecordedMessages messages;
    std::unique_ptr<PageController> pages;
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
    void refusedNameIsAskedAgain();
    void messagesOfFailedCommands();
    void sheetProperties();
    void linkRule_data();
    void linkRule();
    void linkQuestionKeys();
};

void TestPageWindows::menuFollowsThePages()
{
    Pages p;
    QCOMPARE(p.pages->menu()->objectName(), QStringLiteral("mnupopupList"));
    QCOMPARE(p.menuNames(), (QStringList{"mnuList1", "mnuList1", "mnuSep1", "mnuNew", "mnuDel"}));
    QCOMPARE(p.pages->menu()->actions().at(1)->text(), QStringLiteral("Главная страница"));
    QSignalSpy changed(p.pages.get(), &PageController::currentPageChanged);

    p.answers << QStringLiteral("Дом & сад");
    p.pages->menu()->findChild<QAction *>(QStringLiteral("mnuNew"))->trigger();
    QCOMPARE(p.menuNames(),
             (QStringList{"mnuList1", "mnuList1", "mnuList1", "mnuSep1", "mnuNew", "mnuDel"}));
    QCOMPARE(p.pages->menu()->actions().at(2)->text(), QStringLiteral("Дом && сад"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toString(), p.folder.path(QStringLiteral("Дом & сад.rtf")));

    p.pages->menu()->actions().at(0)->trigger();
    QCOMPARE(p.text.toPlainText(), QStringLiteral("alpha text"));
    p.pages->menu()->findChild<QAction *>(QStringLiteral("mnuDel"))->trigger();
    QCOMPARE(p.menuNames(), (QStringList{"mnuList1 (hidden)", "mnuList1", "mnuList1", "mnuSep1",
                                         "mnuNew", "mnuDel"}));
    QCOMPARE(changed.last().first().toString(), p.folder.path(mainFile));
    QVERIFY(p.messages.shown.isEmpty());
}

void TestPageWindows::refusedNameIsAskedAgain()
{
    Pages p;
    QStringList proposals;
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

void TestPageWindows::messagesOfFailedCommands()
{
    Pages p;
    p.pages->deletePage();
    QCOMPARE(p.messages.shown.size(), 1);
    QCOMPARE(p.messages.shown[0].icon, Messages::Information);
    QCOMPARE(p.messages.shown[0].title, QStringLiteral("Plumka - Удаление страницы"));
    QCOMPARE(p.messages.shown[0].text, QStringLiteral("Главную страницу удалить нельзя"));

    QFile::remove(p.folder.path(QStringLiteral("Альфа.rtf")));
    QVERIFY(!p.pages->switchPage(1));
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
    QCOMPARE(name->text(), p.folder.path(QStringLiteral("Пустая")));
    QCOMPARE(symbols->text(), QStringLiteral("0"));

    dialog.close();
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
    QVERIFY(desktop.opened.isEmpty());

    question.ask();
    QTest::keyClick(question.findChild<DsButton *>(QStringLiteral("bYes")), Qt::Key_Return);
    QVERIFY(!question.isVisible());
    QCOMPARE(desktop.opened, QStringList{QStringLiteral("http://example.org/a b; rm -rf ~")});
}

QTEST_MAIN(TestPageWindows)
#include "tst_pagewindows.moc"
